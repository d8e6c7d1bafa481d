#pragma once

#include "foundation/objects/Singleton.h"
#include "platform/scene/Scenes.h"

namespace TavroZumbit {

class Loading;

/// Switches scenes behind the loading popup.
class SceneLoader final : public SingletonDontDestoy<SceneLoader> {
public:
    static inline Event<const Scene&> OnSceneLoadedCallback;

    Ref<Loading> loading; ///< The popup shown last.
    Scene previouseScene; ///< The scene announced last.

    /// `InBetweenCallback` runs once the new scene stands behind the popup, and `callback` once the popup has gone.
    /// A request during a switch is ignored.
    void LoadScene(std::string sceneName, Action callback = {}, Action InBetweenCallback = {});
    void GoToGamePlay(Action action = {});
    void GoToDashboard() { LoadScene("Dashboard"); }
    void ShowWinnerScreen() { GoToDashboard(); }
    void LoadSceneWithoutCloud(std::string sceneName, Action callback);

    /// The loading popup by itself. `action` runs when it covers the screen.
    void StartCloudAnim(Action action);
    void HideCloudAnim();

private:
    void OnEnable() override { AnnounceScene(); }

    Routine Load(std::string sceneName, Action loaded);
    void AnnounceScene();

    bool switching = false;
};

} // namespace TavroZumbit
