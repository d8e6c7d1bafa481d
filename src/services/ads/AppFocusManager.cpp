/*
 * Turns the platform's pause and resume calls into ad requests. A pause notes the background and
 * takes the banner away; the next resume asks for an app-open ad.
 */
#include "services/ads/AppFocusManager.h"

#include "foundation/objects/Singleton.h"
#include "foundation/utility/LogData.h"
#include "screens/startup/SplashScreenManager.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {

void AppFocusManager::OnCreate() {
    ClaimInstance(Instance, *this);
}

void AppFocusManager::OnAppPause(bool paused) {
    Appstate = paused ? AppState::BackGround : AppState::ForGround;
    OnApplicationStateChange();
}

void AppFocusManager::OnAppQuit() {
    LogData::Log("Application Quit");
}

void AppFocusManager::OnApplicationStateChange() {
    RewardManager& ads = *RewardManager::instance;
    if (Appstate == AppState::BackGround) {
        IsAppInBackground = true;
        ads.DisableBannerAd();
    } else if (IsAppInBackground && !SplashScreenManager::Instance) {
        IsAppInBackground = false;
        ads.appOpenType = AppOpen::AppFocus;
        ads.CallAppOpenAd();
    }
}

} // namespace TavroZumbit
