/*
 * Checks the text of the debug overlay: its memory figures and the one status line that names a
 * problem. A fake device supplies the figures, and the tests read what the immediate GUI shows
 * after a few frames. Changes to the fake during a run must reach the overlay without a restart.
 */
#include "platform/ui/ImmediateGui.h"
#include "services/Fakes.h"
#include "services/ServicesRun.h"

namespace testing {
namespace {

std::vector<std::string> Lines(ServicesRun& run) {
    // The short wait lets the overlay draw with the figures just set.
    run->Wait(0.05f);
    std::vector<std::string> lines;
    for (const auto& entry : Use<ImmediateGui>().Shown()) lines.push_back(entry.text);
    return lines;
}

TEST(DebugOverlay, ShowsItsFiguresOnlyInADebugRun) {
    ServicesRun run;
    // Comes to 10.5 MB in use, shown as 10. Unused is then 30, the difference of the two whole
    // figures, where 29.5 cut down would give 29.
    run.Give<Device, FakeDevice>().memory = {.allocated = 21 * kBytesPerMB / 2, .reserved = 40 * kBytesPerMB};
    run.Start();
    EXPECT_THAT(Lines(run), IsEmpty());

    // Read at the start, so the run is started again to turn the overlay on.
    run.debug = true;
    run.Start();
    run.ReachDashboard();
    EXPECT_THAT(Lines(run),
                ElementsAre("60 FPS", "Used: 10 MB", "Reserved: 40 MB", "Unused: 30 MB", "✅ No major issues detected"));
}

TEST(DebugOverlay, NamesTheFirstProblem) {
    // The limits are 100 MB of heap, 200 MB free and 800 MB reserved, and a value exactly on its
    // limit is fine. Each row clears the problem named before it, which shows the order: heap,
    // storage, memory.
    const struct {
        int64_t heapMB, freeMB, reservedMB;
        const char* status;
    } cases[] = {{101, 199, 801, "🔴 High GC Heap Usage"},
                 {100, 199, 801, "🔴 Low Storage Available"},
                 {100, 200, 801, "🔴 High Memory Usage"},
                 {100, 200, 800, "✅ No major issues detected"}};
    ServicesRun run;
    run.debug = true;
    auto& device = run.Give<Device, FakeDevice>();
    run.Start();
    for (const auto& [heapMB, freeMB, reservedMB, status] : cases) {
        device.memory = {.heap = heapMB * kBytesPerMB, .reserved = reservedMB * kBytesPerMB};
        device.freeMB = freeMB;
        EXPECT_THAT(Lines(run), Contains(status));
    }
}

TEST(DebugOverlay, OnAndroidAFailedStorageQueryCountsAsLowStorage) {
    ServicesRun run;
    run.debug = true;
    run.Give<Device, FakeDevice>().system = OperatingSystem::Android;
    auto& android = run.Give<AndroidBridge, FakeAndroid>();
    // 4096 bytes times 200 * 256 blocks is exactly 200 MB, just enough to pass.
    android.answers.insert({{"getAbsolutePath", "/files"},
                            {"getBlockSizeLong", int64_t{4096}},
                            {"getAvailableBlocksLong", int64_t{200 * 256}}});
    run.Start();
    EXPECT_THAT(Lines(run), Contains("✅ No major issues detected"));
    // An empty value breaks the chain of calls at its start. The fake device still reports plenty
    // of space, so the warning proves that Android is asked through the bridge.
    android.answers["getFilesDir"] = {};
    EXPECT_THAT(Lines(run), Contains("🔴 Low Storage Available"));
}

} // namespace
} // namespace testing
