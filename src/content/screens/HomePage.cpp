// The home page with the friend in the cage, and the screen that celebrates a rescue.

#include "content/kit/Sparkles.h"
#include "content/screens/Cast.h"
#include "content/screens/ScreenPieces.h"
#include "platform/effects/OneShotEffect.h"
#include "platform/ui/Shine.h"
#include "screens/dashboard/DashboardConfig.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/FilIconImageAnim.h"
#include "screens/settings/DashBoardButtonManager.h"

namespace TavroZumbit {
namespace {

const std::string kAnyPicture = "pictures/seal_captive";

// Stacks one sprite three times: a faint black copy set off by {8, -14} as a shadow, the plain
// picture, and on top a copy filled from the bottom to show progress. They need the same sprite
// and size to line up.
void AddPicture(SceneObject& page, DashboardUI& dashboard) {
    dashboard.ImageCanvas = kit::Screen(page, "Picture", kit::depth::kHomePage);
    dashboard.ModelPivotPoint = kit::Group(dashboard.ImageCanvas, "Pivot", {0, 100});
    dashboard.ModelProgressMask = kit::Picture(dashboard.ModelPivotPoint, kAnyPicture, {8, -14});
    dashboard.ModelProgressMask->color = {0, 0, 0, 0.18f};
    dashboard.ModelUnprogressImg = kit::Picture(dashboard.ModelPivotPoint, kAnyPicture);
    dashboard.ModelProgressImg = kit::Picture(dashboard.ModelUnprogressImg, kAnyPicture);
    dashboard.ModelProgressImg->fill = Image::Fill::FromBottom;

    // A child of the filled picture, anchored to its bottom edge, so a fill height can be set as
    // an offset from there.
    SceneObject& level = kit::Group(dashboard.ModelProgressImg, "FillLevel");
    UiRect::Of(level).SetAnchors(anchor::kBottom, anchor::kBottom);
    level.SetActive(false);
    dashboard.ImageFillParticleEffect = level.Add<ParticleSystem>(kit::RisingTwinkles(600));
    dashboard.FillObjectPrefab = {"Ui/FillIcon"};
}

void AddProgress(SceneObject& page, DashboardUI& dashboard) {
    dashboard.ProgressCanvas = kit::Sorted(kit::Group(page, "Progress", {0, -440}), kit::depth::kHomePage);
    // Bar holds references, so the parts outlive this local.
    const kit::Bar bar = kit::ProgressBar(dashboard.ProgressCanvas, "yellow", {-10, 0}, 640);
    dashboard.ModelProgressSlider = bar.slider;
    dashboard.ProgressText = bar.text;
    bar.text.GetRect().SetAnchoredY(50); // Clear of the marks.
    bar.text.fontSize = 52;
    dashboard.CutLineParent = bar.marks;
    dashboard.CutLinePrefab = kit::kBarMark;
    kit::Icon(dashboard.ProgressCanvas, "icons/ticket", {-365, 2}, 120);
    dashboard.VillainImageSprites = VillainFaces();
    // Reads the first face, so the sprites have to be assigned before this.
    dashboard.VillainFaceImage =
        kit::Picture(dashboard.ProgressCanvas, dashboard.VillainImageSprites[0].name, {355, 12});
}

} // namespace

void BuildHomePage(SceneObject& page, DashboardUI& dashboard, DashboardConfig& tabs) {
    kit::Backdrop(page, "pictures/background_home");
    dashboard.ModelName = kit::Heading(page, "", {0, 590}, 700);
    AddPicture(page, dashboard);
    AddProgress(page, dashboard);

    Button& battle =
        kit::TextButton(page, "Battle", {"yellow", "icons/battle"}, {0, -605}, [&tabs] { tabs.OnClickBattle(); });
    battle.Object().Add<Shine>().pauseSeconds = 2.5f;
    // A canvas of its own, as the picture and the bar have, lets the button be raised in the
    // painting order without the rest of the page.
    dashboard.BattleButtonCanvas = kit::Sorted(battle, kit::depth::kHomePage);
    // A bare point on the button, 200 right of its middle and 20 below.
    dashboard.BattleHandPos = kit::Group(page, "BattleHand", {200, -625});

    // Under the gear, clear of the heading's ribbon.
    auto& buttons = dashboard.Object().Get<DashBoardButtonManager>();
    const Button& stars = kit::PushButton(page, "Stars", "ui/button_round", {440, 690}, Vec2(120),
                                          [&buttons] { buttons.RateUsOpenButtonFun(); });
    kit::Icon(kit::Face(stars), "icons/star", {}, 72);
}

void AddRescueScreen(DashboardUI& dashboard) {
    Canvas& screen = kit::Screen(dashboard.mainCanvas, "Rescue", kit::depth::kFullScreen);
    screen.Object().SetActive(false);
    dashboard.LevelCompletedScreen = screen.Object();

    // Fading the group takes the sky, rays and name together; the pictures, the tap text and the
    // confetti are outside it.
    auto& overlay = kit::Sheet(screen, "Overlay").Add<CanvasGroup>();
    dashboard.LevelCompletedScreenOverlay = overlay;
    Image& sky = kit::Backdrop(overlay, "pictures/background_quiet");
    // Backdrop turns hits off, but here the sky is the button that covers the screen. The pictures
    // above it let taps through to it.
    sky.takesHits = true;
    kit::Tappable(sky, "RescueContinue", [&dashboard] { dashboard.LevelCompleteClick(); });
    kit::Rays(overlay, {0, 100}, 1500, kWhite);
    dashboard.LevelCompletedModelName = kit::Label(overlay, "", {0, 690}, 120, 960);
    dashboard.LevelCompletedModelName->color = kit::kGold;

    SceneObject& pictures = kit::Group(screen, "Pictures");
    dashboard.LevelCompletedSideModelImage = kit::Picture(pictures, kAnyPicture);
    dashboard.LevelCompletedModelImage = kit::Picture(pictures, kAnyPicture);
    dashboard.TapToContinue = kit::Label(screen, "Tap to continue", {0, -560}, 72, 900);
    // Hidden by scale, not by activity, so it must be scaled up to be seen.
    dashboard.TapToContinue->Object().SetLocalScale(0);
    // Two cannons mirrored about the middle, both aimed up and inwards, about 63 degrees from
    // level.
    dashboard.LevelCompleteConfetti =
        kit::Group(screen, "Confetti", {-540, -500}).Add<ParticleSystem>(kit::Confetti({0.5f, 1}));
    dashboard.LevelCompleteConfetti2 =
        kit::Group(screen, "Confetti", {540, -500}).Add<ParticleSystem>(kit::Confetti({-0.5f, 1}));
}

void BuildFillIcon(SceneObject& root) {
    UiRect::Of(root);
    // No depth is set here, since the dashboard raises its flying icons itself.
    root.Add<Canvas>();
    root.Add<FilIconImageAnim>().FillParticleObject = {"Ui/FillBurst"};
    kit::Icon(root, "icons/ticket", {}, 110);
}

void BuildFillBurst(SceneObject& root) {
    ParticleSettings burst = kit::StarBurst(5, 150);
    // StarBurst waits to be told to play; this one goes off as soon as it is enabled.
    burst.playOnEnable = true;
    // Order 20 of the FTUE layer: above the raised picture, bar and buttons at 11 to 14, below the
    // flying icons at 100.
    burst.sorting = kit::depth::kTutorialSpeech;
    root.Add<ParticleSystem>(burst);
    root.Add<OneShotEffect>();
}

} // namespace TavroZumbit
