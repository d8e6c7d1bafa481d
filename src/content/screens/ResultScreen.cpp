/*
 * Builds the win and loss screen once, hidden, and hands its parts to WinLossScreenUI. That
 * component sits on the parent of the canvas, so it isn't switched off along with it. Both panels
 * share one backdrop, glow and character. The win panel's picture, shine and value lists are
 * filled in step, so one index means the same reward in all three.
 */
#include "content/kit/Kit.h"
#include "content/screens/Cast.h"
#include "content/screens/ScreenPieces.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shine.h"
#include "screens/feedback/Scenery.h"
#include "screens/result/WinLossScreenUI.h"

namespace TavroZumbit {
namespace {

// Shared by Continue, Home and Retry, so that the buttons sit at the same height after a win and a
// loss.
constexpr float kButtonY = -790;

void AddGlowAndStars(Canvas& screen, WinLossScreenUI& result) {
    result.GlowAnim = kit::Icon(screen, "ui/rays", {0, 110}, 1000);
    result.GlowAnim->color = Rgb(0xA8D8FF, 0.75f);
    // Each Vec3 packs x, y and a size: {-370, 330, 100} is a star of size 100 at (-370, 330).
    const Vec3 placesAndSizes[] = {{-370, 330, 100}, {385, 290, 120},  {-430, 60, 70},
                                   {420, 10, 80},    {-330, -130, 60}, {270, 420, 56}};
    for (const Vec3& star : placesAndSizes) {
        result.AllStarAnim.emplace_back(kit::Icon(screen, "fx/twinkle", star, star.z));
        result.AllStarAnim.back()->color = kit::kGold;
    }
}

// Puts the model on the podium and sets up its moves. A trigger such as "One" plays emote_one
// once, after which the animator returns to idle and the event component is told so. The clip
// names must match those in the model's data.
Animator& AddCharacter(Canvas& screen) {
    constexpr float kPixelsPerUnit = 96;
    kit::Picture(screen, "ui/podium", {0, -190}, {560, 198});
    SceneObject& figure = kit::Group(screen, "Tavro", {0, -170});
    // The half turn applies first and the tilt second, as usual in a product of rotations.
    // Swapping the factors would tilt the figure the other way.
    figure.SetLocalScale(kPixelsPerUnit).SetLocalRotation(AngleAxis(-8, kRight) * AngleAxis(180, kUp));
    figure.Add<MeshRenderer>(Model{"tavro"});

    auto& animator = figure.Add<Animator>();
    auto& events = figure.Add<AnimationEventTriggerer>();
    events.animator = animator;
    animator.Loop("idle");
    for (const auto& [trigger, clip] :
         {std::pair{"One", "emote_one"}, {"Two", "emote_two"}, {"Three", "emote_three"}}) {
        animator.Once(clip).Then("idle").OnEnd([&events] { events.SetParemeterIdle(); });
        animator.GoTo(clip).OnTrigger(trigger);
    }
    // A loop has no end to wait for, so this one has neither a following clip nor a callback,
    // unlike the three above.
    animator.Loop("emote_four");
    animator.GoTo("emote_four").OnTrigger("Four");
    return animator;
}

// The title is a child of the banner picture, so its offset of -52 counts from the banner and
// moves with it.
SceneObject& AddPanel(Canvas& screen, std::string name, const std::string& banner, std::string title) {
    SceneObject& panel = kit::Sheet(screen, std::move(name));
    kit::Label(kit::Picture(panel, banner, {0, 690}), std::move(title), {0, -52}, 96, 560);
    return panel;
}

SceneObject& AddRewardRow(SceneObject& panel) {
    SceneObject& row = kit::Picture(panel, "ui/panel_navy", {0, -490}, {920, 320}).Object();
    auto& layout = row.Add<RowLayout>();
    layout.spacing = 28;
    layout.padding.bottom = 12;
    return row;
}

// The position is left empty because the row's layout places its children.
SceneObject& AddWell(SceneObject& row) {
    return kit::Picture(row, "ui/well_navy", {}, {254, 246}).Object();
}

// Fills the lists that the result component reads, one entry for each icon and in the order of the
// icons. The button's callback keeps a reference to `result`, which therefore has to outlive the
// button.
void AddWinPanel(Canvas& screen, WinLossScreenUI& result) {
    result.WinPanel = AddPanel(screen, "Win", "ui/banner_win", "Victory!");
    SceneObject& row = AddRewardRow(*result.WinPanel);
    for (const char* icon : {"icons/card_tavro", "icons/coin", "icons/ticket"}) {
        SceneObject& well = AddWell(row);
        Image& image = kit::Picture(well, icon, {0, 32});
        image.Object().SetLocalScale(0.9f);
        result.WinRewardImage.emplace_back(image);
        result.WinRewardImageShineEffect.emplace_back(image.Object().Add<Shine>());
        result.WinRewardValue.emplace_back(kit::Label(well, "0", {0, -72}, 60, 220));
        // Stops at kRescueIcons entries. A well past that limit isn't listed, so the loop below
        // doesn't hide it.
        if (result.WinRewardLinear.size() < WinLossScreenUI::kRescueIcons) result.WinRewardLinear.emplace_back(well);
    }
    for (const auto& well : result.WinRewardLinear) well->SetActive(false);
    result.CountinueButton = kit::TextButton(result.WinPanel, "Continue", {"green"}, {0, kButtonY}, [&result] {
                                 result.CountinueButtonClick();
                             }).Object();
}

void AddLossPanel(Canvas& screen, WinLossScreenUI& result) {
    result.LossPanel = AddPanel(screen, "Loss", "ui/banner_loss", "Defeat");
    SceneObject& row = AddRewardRow(*result.LossPanel);
    kit::Label(kit::Group(row, "Caption", {}, {254, 246}), "Win to\ncollect", {}, 60, 240);
    for (const char* icon : {"icons/card_tavro", "icons/coin"}) {
        SceneObject& well = AddWell(row);
        // The wells start hidden while the caption beside them doesn't, so the untouched row shows
        // only "Win to collect".
        well.SetActive(false);
        result.LossRewardLinear.emplace_back(well);
        result.LossRewardImage.emplace_back(kit::Picture(well, icon));
    }
    // The buttons are 444 wide with their middles 238 from the centre, which leaves a gap of 2 *
    // (238 - 222) = 32.
    const Vec2 size{444, 176};
    result.HomeButton =
        kit::TextButton(result.LossPanel, "Home", {"blue", "icons/home", size}, {-238, kButtonY}, [&result] {
            result.HomeButtonClick();
        }).Object();
    result.RetryButton =
        kit::TextButton(result.LossPanel, "Retry", {"green", "icons/retry", size}, {238, kButtonY}, [&result] {
            result.RetryButtonClick();
        }).Object();
}

} // namespace

void AddResultScreen(SceneObject& scene) {
    auto& result = scene.AddChild("WinLossScreenUI").Add<WinLossScreenUI>();
    Canvas& screen = kit::Screen(result, "Result", kit::depth::kFullScreen);
    screen.Object().SetActive(false);
    screen.Object().Add<CanvasGroup>();
    result.WinLossScreenCanvas = screen;
    result.rewardSprite = CardIcons();

    result.Pattern = kit::Backdrop(screen, "pictures/background_quiet");
    result.Pattern->color = Rgb(0x8C84C8);
    // Lets the backdrop take the taps that miss the buttons.
    result.Pattern->takesHits = true;
    AddGlowAndStars(screen, result);
    result.CharacterAnim = AddCharacter(screen);
    AddWinPanel(screen, result);
    AddLossPanel(screen, result);
}

} // namespace TavroZumbit
