#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// Knows whether the device is online, and has the ads loaded again whenever it comes back.
class InternetConnectivity final : public Component {
public:
    using reconnecting = Action;

    static inline Ref<InternetConnectivity> Instance;
    /// Takes `reconnecting` handlers. Raised once for each return of reachability.
    static inline Event<> OnReconnectToServer;

    bool IsInternetNotAvailable = false;
    Action ActionAfterClose;
    std::string CheckUrl;
    std::function<void(bool)> OnInternetCheckCompleted;

    /// Whether the device reports any network at all.
    bool CheckInternet() const;
    /// Asks whether `CheckUrl` really answers, and tells `OnInternetCheckCompleted`.
    Routine CheckInternet_Ping();
    void CheckInternetConnectivity() { StartRoutine(CheckInternet_Ping()); }
    void LoadAdAsPerInternet();
    /// Clears the app's notifications from Android's status bar.
    void CloseNotification();

    // The game has no connection popup, so these show nothing.
    void OpenInternetConnectionPopUP(Action action);
    void CloseInternetConnectionPopUP() {}
    void RetryBtnClick() {}
    void OnCountdownComplete() {}
    void HandleCounterUI() {}
    void EnableRetryBtn(bool /*IsEnable*/) {}
    void UpdateCounterText(int /*count*/) {}
    Routine StartCountdown(int seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { CloseNotification(); }
    void OnFrame() override;
    void OnDisable() override { OnReconnectToServer.Remove(*this); }
};

} // namespace TavroZumbit
