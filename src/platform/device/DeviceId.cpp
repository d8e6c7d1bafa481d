#include "platform/device/DeviceId.h"

#include <climits>

#include <unistd.h>

#include "platform/crypto/Crypto.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr const char* kMachineIdFile = "/etc/machine-id";
/// Makes the hash differ from the one that any other program takes of the same machine.
constexpr const char* kPurpose = "player id:";
constexpr size_t kDigits = 32;

std::string MachineName() {
    const std::string id = access(kMachineIdFile, R_OK) == 0 ? ReadFile(kMachineIdFile) : "";
    if (!id.empty()) return id;
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, HOST_NAME_MAX);
    return host;
}

} // namespace

std::string UniqueDeviceId() {
    return Sha256Hex(kPurpose + MachineName()).substr(0, kDigits);
}

} // namespace platform
