/*
 * Switches scenes in a chain of callbacks: the loading popup covers the screen, the load runs as a
 * routine, and the popup then hides. A scene is announced when it differs from the one announced
 * last.
 */
#include "screens/popups/SceneLoader.h"

#include "platform/device/Device.h"
#include "screens/popups/PopupMenuManager.h"

namespace TavroZumbit {

void SceneLoader::LoadScene(std::string sceneName, Action callback, Action InBetweenCallback) {
    if (switching) return;
    switching = true;
    const Action loaded = [=, this] {
        Run(InBetweenCallback);
        HideCloudAnim();
    };
    // Passed as the show action, so loading starts only when the popup's show animation has ended.
    const auto covered = [=, this] { StartRoutine(Load(sceneName, loaded)); };
    const auto uncovered = [=, this](EPopupResult) {
        // Cleared before the callback, so that the callback may itself start another switch.
        switching = false;
        Run(callback);
    };
    loading = PopupMenuManager::instance->ShowPopup<Loading>(covered, uncovered);
}

void SceneLoader::GoToGamePlay(Action action) {
    LoadScene("GamePlay", [action] {
        Run(action);
        // Raised once the popup has gone, in addition to AnnounceScene, which speaks earlier and
        // only on a change of scene.
        OnSceneLoadedCallback(Use<Scenes>().Active());
    });
}

void SceneLoader::LoadSceneWithoutCloud(std::string sceneName, Action callback) {
    StartRoutine(Load(std::move(sceneName), std::move(callback)));
}

void SceneLoader::StartCloudAnim(Action action) {
    loading = PopupMenuManager::instance->ShowPopup<Loading>(std::move(action));
}

void SceneLoader::HideCloudAnim() {
    loading->Close();
}

Routine SceneLoader::Load(std::string sceneName, Action loaded) {
    const auto load = Use<Scenes>().Load(sceneName);
    Use<Device>().CollectGarbage();
    while (!load->isDone) co_await NextFrame{};
    // Runs before the announcement, so in LoadScene the popup has already been told to close when
    // listeners hear of the scene.
    Run(loaded);
    AnnounceScene();
}

void SceneLoader::AnnounceScene() {
    const Scene scene = Use<Scenes>().Active();
    // Comparing with the last scene keeps a repeated OnEnable from announcing the same one twice.
    if (scene != previouseScene) OnSceneLoadedCallback(scene);
    previouseScene = scene;
}

} // namespace TavroZumbit
