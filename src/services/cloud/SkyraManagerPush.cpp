/*
 * Hooks the game up to push messages and asks for Android's notification permission. SkyraPush
 * adds the handlers and then requests the token; what arrives after that is only logged.
 * checkNotification is a separate path, which goes through GetApiLevel to askRequst and ends in a
 * logged answer.
 */
#include "foundation/utility/LogData.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/Device.h"
#include "platform/device/Permissions.h"
#include "services/cloud/SkyraManager.h"

namespace TavroZumbit {
namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

} // namespace

void SkyraManager::SkyraPush() {
    PushMessages& push = Use<PushMessages>();
    push.registersTokenAtStart = true;
    push.onMessage.Add(*this, std::bind_front(&SkyraManager::OnMessageReceived, this));
    push.onToken.Add(*this, std::bind_front(&SkyraManager::OnTokenReceived, this));
    // Requested last, so that both handlers are in place before this request can bring a token.
    GetTokenAsync();
}

// The token is a secret, and stays out of every log.

void SkyraManager::GetTokenAsync() {
    Use<PushMessages>().RequestToken([](const std::optional<std::string>& token) {
        if (token) LogData::LogWarning("GET TOKEN ASYNC ");
    });
}

void SkyraManager::OnTokenReceived(const PushMessages& /*sender*/, const std::string& /*token*/) {
    LogData::Log("Skyra Token received: ");
}

void SkyraManager::OnMessageReceived(const PushMessages& /*sender*/, const PushMessage& e) {
    LogData::Log("Skyra Message received: " + e.text);
    // A message may come without a notification part; then its text is all there is to log.
    if (!e.notification) return;
    LogData::Log("title: " + e.notification->title);
    LogData::Log("body: " + e.notification->body);
    if (e.notification->androidChannel) LogData::Log("android channel_id: " + *e.notification->androidChannel);
}

int SkyraManager::GetApiLevel() {
    // Zero is lower than any Android level, so checkNotification takes other systems as needing no
    // request.
    if (Use<Device>().System() != OperatingSystem::Android) return 0;
    // The dollar sign is Java's way of naming VERSION as a class nested in Build.
    return int(Use<AndroidBridge>().Class("android.os.Build$VERSION")->Get<int64_t>("SDK_INT"));
}

void SkyraManager::checkNotification() {
    // Android made notifications a runtime permission in API level 33; older levels have nothing
    // to ask for.
    if (GetApiLevel() > kLastLevelWithoutPermission) askRequst();
}

void SkyraManager::askRequst() {
    Permissions& permissions = Use<Permissions>();
    if (permissions.IsGranted(kNotificationPermission)) return LogData::Log("permission granted!!");
    permissions.Request(kNotificationPermission, {.granted = PermissionCallbacks_PermissionGranted,
                                                  .denied = PermissionCallbacks_PermissionDenied});
}

void SkyraManager::PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
    LogData::Log(permissionName + " PermissionCallbacks_PermissionGranted");
}

void SkyraManager::PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
    LogData::Log(permissionName + " PermissionCallbacks_PermissionDenied");
}

void SkyraManager::PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName) {
    LogData::Log(permissionName + " PermissionDeniedAndDontAskAgain");
}

} // namespace TavroZumbit
