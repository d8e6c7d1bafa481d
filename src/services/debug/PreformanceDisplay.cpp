/*
 * Draws a five-line overlay of frame rate, memory and a status. OnFirstFrame fixes the panel's
 * place, OnFrame smooths the frame time, and OnImmediateGui reads both, asks for fresh memory and
 * storage figures, and writes the labels. Colours and status are worked out anew at each draw;
 * only the smoothed time builds on earlier frames.
 */
#include "services/debug/PreformanceDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace TavroZumbit {
namespace {

const Color kGood{0, 1, 0, 1};
const Color kWary{1, 0.92156863f, 0.015686275f, 1};
const Color kBad{1, 0, 0, 1};

constexpr float kSmoothing = 0.1f;
constexpr float kLowestGoodFps = 50;
constexpr float kWaryAboveMB = 300;
constexpr float kBadAboveMB = 500;
constexpr int64_t kLargestGoodHeap = 100 * kBytesPerMB;
// The figure compared is in whole megabytes, rounded down, so 199.9 MB free counts as low and 200
// does not.
constexpr int64_t kLowStorageMB = 199;
constexpr float kLargestGoodShareOfMemory = 0.8f;

constexpr float kFontScreenWidth = 1920;
constexpr int kPanelsAcrossScreen = 5;
constexpr float kLeftMargin = 10;
constexpr float kBottomMargin = 50;
constexpr float kLinesInPanel = 6;
constexpr float kLineGap = 15;

float InMB(int64_t bytes) {
    return float(bytes) / float(kBytesPerMB);
}

const char* Status(const MemoryUse& memory, int64_t systemMB, int64_t storageMB) {
    // The first match wins, so a large heap hides low storage, and either hides high memory use.
    // On a 4000 MB device the last check trips above 3200 MB reserved.
    if (memory.heap > kLargestGoodHeap) return "🔴 High GC Heap Usage";
    if (storageMB <= kLowStorageMB) return "🔴 Low Storage Available";
    if (InMB(memory.reserved) > kLargestGoodShareOfMemory * float(systemMB)) return "🔴 High Memory Usage";
    return "✅ No major issues detected";
}

int64_t FreeBytesOnAndroid(AndroidBridge& android) {
    const auto context = android.CurrentActivity()->Call<AndroidHandle>("getApplicationContext");
    const auto path = context->Call<AndroidHandle>("getFilesDir")->Call<std::string>("getAbsolutePath");
    const AndroidHandle volume = android.New("android.os.StatFs", {path});
    // Free space is block size times free blocks: 4096 bytes times 262144 blocks is 1 GiB. The
    // Long getters keep the product clear of 32-bit overflow.
    return volume->Call<int64_t>("getBlockSizeLong") * volume->Call<int64_t>("getAvailableBlocksLong");
}

} // namespace

void PreformanceDisplay::OnFirstFrame() {
    // The panel's share of the screen is counted in whole layout pixels.
    const int width = int(kReferenceScreen.x) / kPanelsAcrossScreen;
    const int height = int(kReferenceScreen.y) / kPanelsAcrossScreen;
    rect = {kLeftMargin, kReferenceScreen.y - float(height) - kBottomMargin, float(width), float(height)};
    UpdateStyles();
}

void PreformanceDisplay::OnFrame() {
    // Each frame closes a tenth of the gap: from 0.020 s, one frame of 0.120 s gives only 0.030 s,
    // so a single hitch moves the reading from 50 to 33 FPS rather than to 8.
    deltaTime += (GameClock().unscaledDelta - deltaTime) * kSmoothing;
    UpdateStyles();
}

void PreformanceDisplay::UpdateStyles() {
    for (GuiStyle* style : {&fpsStyle, &memoryStyle}) {
        style->fontSize = int(std::nearbyint(kReferenceScreen.x / kFontScreenWidth * float(fontSize)));
        style->bold = true;
        style->alignment = TextAlign::LowerLeft;
    }
}

void PreformanceDisplay::OnImmediateGui() {
    // deltaTime is 0 until a frame with a length has been counted, and the test avoids dividing by
    // it.
    const float fps = deltaTime > 0 ? 1 / deltaTime : 0;
    fpsStyle.color = fps < kLowestGoodFps ? kBad : kGood;

    const MemoryUse memory = Use<Device>().Memory();
    const float usedMB = InMB(memory.allocated);
    memoryStyle.color = usedMB > kBadAboveMB ? kBad : usedMB > kWaryAboveMB ? kWary : kGood;

    const float lineHeight = rect.height / kLinesInPanel;
    const auto write = [&](float line, std::string text, const GuiStyle& style) {
        // The gap comes on top of lineHeight, so the fifth line ends at five sixths of the panel's
        // height plus 60.
        const GuiRect box{rect.x, rect.y + line * (lineHeight + kLineGap), rect.width, lineHeight};
        Use<ImmediateGui>().Label(box, std::move(text), style);
    };
    write(0, fmt::format("{} FPS", std::lround(fps)), fpsStyle);
    write(1, fmt::format("Used: {0} MB", std::lrint(usedMB)), memoryStyle);
    write(2, fmt::format("Reserved: {0} MB", std::lrint(InMB(memory.reserved))), memoryStyle);
    write(3, fmt::format("Unused: {0} MB", std::lrint(InMB(memory.Unused()))), memoryStyle);
    write(4, Status(memory, Use<Device>().SystemMemoryMB(), GetAvailableStorageMB()), memoryStyle);
}

int64_t PreformanceDisplay::GetAvailableStorageMB() {
    try {
        const Device& device = Use<Device>();
        const bool isAndroid = device.System() == OperatingSystem::Android;
        return (isAndroid ? FreeBytesOnAndroid(Use<AndroidBridge>()) : device.FreeStorageBytes()) / kBytesPerMB;
    } catch (const Failure& failure) {
        Warn(std::string("Failed to get available storage: ") + failure.what());
        return -1;
    }
}

} // namespace TavroZumbit
