/*
 * Decides before the loading whether the player must see an update popup. An app that is new
 * enough goes straight on to the splash screen's loading. Otherwise the loading waits until the
 * popup is closed, as the update button only opens the store page and leaves the popup up. The
 * remote rules have to be in SkyraManager before checkVersion is called.
 */
#include "screens/startup/VersionUpdateManager.h"

#include "foundation/StaticData.h"
#include "platform/device/Device.h"
#include "platform/ui/Ui.h"
#include "screens/feedback/AnimationController.h"
#include "screens/input/QueueManager.h"
#include "screens/startup/SplashScreenManager.h"
#include "services/cloud/SkyraManager.h"

namespace TavroZumbit {
namespace {

bool IsOlderThan(const std::string& version) {
    return SkyraManager::IsVersionLessThan(Use<Device>().AppVersion(), version);
}

} // namespace

void VersionUpdateManager::checkVersion() {
    if (!IsUpdateRequire()) return StartLoadingAfterUpdate();
    const App_Update& rules = SkyraManager::Instance->Skyra_AppUpdate;
    // Say the update version is 1.5 and the minimum 1.2: app 1.1 is blocked, 1.3 may close the
    // popup unless force_update is set, and 1.5 never gets this far. So force_update has no effect
    // on an app that is up to date.
    const bool blocks = IsOlderThan(rules.minimum_supported_version) || rules.force_update;
    VersionUpdatePopUp_CloseButton->Object().SetActive(!blocks);
    OpenVersionPopUp();
}

bool VersionUpdateManager::IsUpdateRequire() const {
    return IsOlderThan(SkyraManager::Instance->Skyra_AppUpdate.update_version);
}

void VersionUpdateManager::OpenVersionPopUp() {
    const auto opened = [this] { IsVersionUpdatePopUpOpen = true; };
    AnimationController::Instance->PopUpOpenAnimationCall(VersionUpdatePopUp_Canvas, VersionUpdatePopUp_BgImage,
                                                          VersionUpdatePopUp_AlphaBG, {}, opened, 0.2f);
}

void VersionUpdateManager::UpdateBtnClick() {
    Use<Device>().OpenLink(StaticData::URL_Playstore());
}

void VersionUpdateManager::CloseBtnCLick() {
    CloseVersionPopUp([this] { StartLoadingAfterUpdate(); });
}

void VersionUpdateManager::CloseVersionPopUp(Action EndAction) {
    QueueManager::instance->PopScreeen();
    VersionUpdatePopUp_Canvas->SetEnabled(false);
    // Runs before the flag is cleared, so the end action still finds IsVersionUpdatePopUpOpen
    // true.
    Run(std::move(EndAction));
    IsVersionUpdatePopUpOpen = false;
}

void VersionUpdateManager::StartLoadingAfterUpdate() {
    SplashScreenManager::Instance->StartLoading();
}

} // namespace TavroZumbit
