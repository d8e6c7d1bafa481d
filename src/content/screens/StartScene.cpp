/*
 * Assembles the start scene and registers the templates that screens create by name. BuildStart
 * runs when the scene definition is used: it makes the camera and foundation managers, then the
 * screens and services, and preloads sprites last. AddRunLongScreens stands apart so that its
 * screens can also be built without the start-up screen, update dialog and services.
 */
#include "content/FoundationManagers.h"
#include "content/Preparations.h"
#include "content/kit/Sparkles.h"
#include "content/screens/ScreenContent.h"
#include "content/screens/ScreenPieces.h"
#include "content/services/ServiceContent.h"
#include "foundation/data/GameData.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventSystem.h"
#include "screens/feedback/AnimationController.h"
#include "screens/feedback/TouchSystem.h"
#include "screens/input/InputController.h"
#include "screens/input/QueueManager.h"
#include "screens/popups/SceneLoader.h"

namespace TavroZumbit {
namespace {

void AddTouchEffect(SceneObject& scene) {
    // In world units, because this burst hangs in the scene and not on a canvas. The one in the
    // upgrade popup, which does, reaches 420.
    constexpr float kWorldReach = 0.5f;
    ParticleSettings sparkle = kit::StarBurst(7, kWorldReach);
    sparkle.sorting = kit::depth::kTouch;
    auto& touch = scene.AddChild("TouchSystem").Add<TouchSystem>();
    touch.touchEffect = touch.Object().AddChild("Sparkle").Add<ParticleSystem>(sparkle);
}

void BuildStart(SceneObject& scene) {
    scene.AddChild("Camera").Add<Camera>().orthographic = true;
    AddFoundationManagers(scene, Use<GameData>());
    AddRunLongScreens(scene);
    // Has to follow AddRunLongScreens, which makes the "SceneLoader" object that is looked up by
    // name here. Renaming it there would leave this line nothing to find.
    AddStartUpScreen(*scene.FindChild("SceneLoader"));
    AddUpdateDialog(scene);
    AddServices(scene);
    // Stays behind AddStartUpScreen, which preloads its own pictures while it is built and so gets
    // them ahead in the queue.
    PreloadSprites();
}

} // namespace

void AddRunLongScreens(SceneObject& scene) {
    auto& input = scene.AddChild("InputController").Add<InputController>();
    input.UIEventSystem = input.Object().Add<UiEventSystem>();
    scene.AddChild("QueueManager").Add<QueueManager>();
    scene.AddChild("AnimationController").Add<AnimationController>();
    AddPopupStack(scene);
    scene.AddChild("SceneLoader").Add<SceneLoader>();
    AddToasts(scene);
    AddTouchEffect(scene);
    AddTutorial(scene);
    AddResultScreen(scene);
    AddRateDialog(scene);
}

SceneDefinition StartScene() {
    return {"Start", BuildStart};
}

void AddScreenTemplates(TemplateLibrary& library) {
    // The names must match the ones that the screens ask for: AddToasts uses "Ui/Toast" and
    // BuildUpgradePage uses "Ui/UpgradeCard".
    library.Add("Popups/Loading", BuildLoadingPopup);
    library.Add(kit::kBarMark.name, kit::BuildBarMark);
    library.Add("Ui/Toast", BuildToast);
    library.Add("Ui/FillIcon", BuildFillIcon);
    library.Add("Ui/FillBurst", BuildFillBurst);
    library.Add("Ui/UpgradeCard", BuildUpgradeCard);
    library.Add("Ui/CarCard", BuildCarCard);
}

} // namespace TavroZumbit
