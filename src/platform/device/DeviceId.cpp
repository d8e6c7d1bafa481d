/*
 * Keeps a random id in a file of the player's folder. The constructor of Identity does all the
 * reading and writing, and UniqueDeviceId only hands out the result.
 */
#include "platform/device/DeviceId.h"

#include <random>

#include <fmt/core.h>

#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerFolder.h"

namespace platform {
namespace {

constexpr size_t kDigits = 32;

std::string RandomDigits() {
    std::random_device source;
    // Each draw is padded to 8 digits, so four draws make exactly 32.
    std::string digits;
    while (digits.size() < kDigits) digits += fmt::format("{:08x}", source());
    return digits;
}

struct Identity {
    Identity() {
        const std::string file = Use<PlayerFolder>().File("device-id");
        try {
            const std::string kept = FileExists(file) ? ReadFile(file, kDigits) : "";
            // A file with another length or a stray character counts as missing and is replaced.
            if (kept.size() == kDigits && kept.find_first_not_of("0123456789abcdef") == kept.npos) {
                id = kept;
            } else {
                ReplaceFile(file, id);
            }
        } catch (const Failure& failure) {
            Warn(failure.what()); // The new one then serves for this run.
        }
    }

    // Set before the constructor's body runs, so there is an id even when the file fails.
    std::string id = RandomDigits();
};

} // namespace

std::string UniqueDeviceId() {
    return Use<Identity>().id;
}

} // namespace platform
