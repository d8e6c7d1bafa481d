/*
 * Answers the questions of a Device from SDL, the C library and the file system. OpenLink checks
 * an address and then calls the virtual Launch, so a subclass can replace the opening but keep the
 * check. Network looks at the interfaces at most once a second and otherwise repeats its last
 * answer.
 */
#include "platform/device/DesktopDevice.h"

#include <filesystem>

#include <SDL.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <unistd.h>

#include "platform/device/Links.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerFolder.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kNetworkLookInterval{1};
// Linux names mobile broadband interfaces this way, such as wwan0.
constexpr std::string_view kModemPrefix = "ww";

bool IsConnected(const ifaddrs& link) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // Up and running must both be set and loopback clear. An interface may also have no address at
    // all.
    if (!link.ifa_addr || (link.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

Reachability LookAtInterfaces() {
    Reachability found = Reachability::None;
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return found;
    // A modem does not end the search, since a later interface may be better: wwan0 followed by
    // eth0 gives LocalNetwork.
    for (const ifaddrs* link = links; link && found != Reachability::LocalNetwork; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        const bool isModem = std::string_view(link->ifa_name).starts_with(kModemPrefix);
        found = isModem ? Reachability::MobileData : Reachability::LocalNetwork;
    }
    freeifaddrs(links);
    return found;
}

} // namespace

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::CollectGarbage() {
    malloc_trim(0);
}

void DesktopDevice::OpenLink(std::string_view address) {
    if (!IsWebOrMailLink(address)) return Warn("not opening a link that is not http, https or mailto");
    Launch(std::string(address));
}

void DesktopDevice::Launch(const std::string& address) {
    // The address becomes one argument of the desktop's opener; no shell reads it.
    if (SDL_OpenURL(address.c_str()) != 0) Warn(std::string("cannot open the link: ") + SDL_GetError());
}

Reachability DesktopDevice::Network() {
    const auto now = std::chrono::steady_clock::now();
    // The time point starts at the clock's zero, so the first call looks.
    if (now >= nextNetworkLook) {
        network = LookAtInterfaces();
        nextNetworkLook = now + kNetworkLookInterval;
    }
    return network;
}

MemoryUse DesktopDevice::Memory() const {
    // Blocks that malloc maps singly are in neither `arena` nor `uordblks`, so they are added to
    // both sums. With an arena of 10, 6 of it in use, and 4 mapped, 10 are allocated, 14 reserved
    // and 4 unused.
    const auto figures = mallinfo2();
    const auto largeBlocks = int64_t(figures.hblkhd);
    return {.heap = int64_t(figures.uordblks),
            .allocated = int64_t(figures.uordblks) + largeBlocks,
            .reserved = int64_t(figures.arena) + largeBlocks};
}

int64_t DesktopDevice::SystemMemoryMB() const {
    // Multiplied first, so nothing is rounded early: 2,097,152 pages of 4,096 bytes are 8,192 MB.
    return sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMB;
}

int64_t DesktopDevice::FreeStorageBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(Use<PlayerFolder>().Path(), error);
    if (error) Fail(error.message());
    // Unlike `free`, `available` leaves out the blocks that are reserved for privileged processes.
    return int64_t(space.available);
}

} // namespace platform
