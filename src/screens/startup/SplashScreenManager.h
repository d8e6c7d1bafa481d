#pragma once

#include "foundation/Game.h"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace TavroZumbit {

/// The start-up screen: the version, the loading bar, and the cover that hides the change to the dashboard.
/// It sits under a root that is kept across loads, and removes itself once the cover has faded out.
class SplashScreenManager final : public Component {
public:
    static inline Ref<SplashScreenManager> Instance;

    Ref<SceneObject> MainParent;          ///< All that the cover hides.
    Ref<SceneObject> SplashLoadingParent; ///< The bar and its percentage.
    Ref<Image> ProgressBar;
    Ref<Text> LoadingPerc;
    Ref<Text> VersionText;
    Ref<Image> FadeImage; ///< The cover.

    /// Counts the launch and loads the dashboard.
    void StartLoading();
    void StartDashboardLoading();
    void HandleUIForDashBoardLoading();
    void HandleVersionTextInLoading(bool IsEnable);
    /// Fades the cover in.
    void FadeAnimation(float DelayTime, Action EndAction, float time);
    void FadeOutToDashBoard();

private:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { HandleVersionTextInLoading(true); }

    Routine LoadDashBoard_FromSplashScreen();
    void OnCovered();
};

} // namespace TavroZumbit
