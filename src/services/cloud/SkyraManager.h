#pragma once

#include <optional>

#include "foundation/Game.h"
#include "platform/cloud/CloudServices.h"
#include "platform/cloud/PushMessages.h"
#include "platform/cloud/RemoteConfig.h"
#include "services/cloud/RemoteRecords.h"

namespace TavroZumbit {

/// Starts the cloud services, and holds the records that they may replace.
/// However they answer, the start-up goes on through UpdateDataToClass, exactly once.
class SkyraManager final : public Component {
public:
    static inline Ref<SkyraManager> Instance;

    std::optional<CloudApp> skyraApp;
    bool isSkyraInitialized = false; ///< The remote records have been read.
    Admix_Ad Skyra_admixAd;
    StoreData Skyra_StoreData;
    App_Update Skyra_AppUpdate;

    // The start-up, in order

    void CheckInternetBeforeSkyra();
    void OnInternetCheckCompleted(bool isConnected);
    void InitializeSkyra();
    void SetDefault_Then_FetchData();
    void FetchComplete(FetchTask fetchTask);
    void SetData(const RemoteConfig& remote);
    /// Hands over to the start-up screen and starts the ads service.
    void UpdateDataToClass();
    /// Sets the keys that go with a crash report.
    void Wrexlog_Custom_Event();

    /// Compares part by part between the dots. A part counts by its leading digits, and as 0 without any.
    static bool IsVersionLessThan(std::string_view version1, std::string_view version2);

    // Push messages and the permission to post them. Their outcomes are only logged.

    void SkyraPush();
    void GetTokenAsync();
    void OnMessageReceived(const PushMessages& sender, const PushMessage& e);
    void OnTokenReceived(const PushMessages& sender, const std::string& token);
    /// 0 on anything but Android.
    static int GetApiLevel();
    void checkNotification();
    void askRequst();
    static void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    static void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    static void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permissionName);

    // Whether the rules let an ad show at a position. All but the reward's roll the dice, which moves the chances.

    bool Validate_Interstitial(std::string_view AdPosition);
    bool Validate_Reward(std::string_view AdPosition) const;
    bool Validate_Banner(std::string_view AdPosition);
    bool Validate_AppOpen(std::string_view AdPosition);
    static bool ProbabilityCheck(Ad_Units_Other& adUnit);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    /// Up to this API level an app may post notifications without asking.
    static constexpr int kLastLevelWithoutPermission = 32;

    void OnDependenciesChecked(DependencyStatus status);
    void ReadRemoteRecords();

    bool hasHandedOver = false;
};

} // namespace TavroZumbit
