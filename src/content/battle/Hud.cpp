/*
 * Builds the canvas of a fight and the two templates that fill it as the fight goes on, a health
 * bar and a damage number. BuildHud creates the fixed parts and stores references to them in the
 * level, which must already have its cameras. Bars and numbers are only named there, by template,
 * and their builders run when one is instantiated. Since a builder cannot know whose bar or number
 * it is making, two small components settle the look later, from what the owner has filled in.
 */
#include "content/battle/Hud.h"

#include "battle/health/DamageText.h"
#include "battle/health/DamageTextPool.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/Controller.h"
#include "content/battle/BattleContent.h"
#include "content/kit/Kit.h"
#include "content/screens/Cast.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"

namespace TavroZumbit {
namespace {

// With the inset on all four sides, a full fill measures 114 by 20.
const Vec2 kHealthBarSize{124, 30};
constexpr float kHealthBarInset = 5;
constexpr float kHealthBarBorderScale = 0.46f;
constexpr float kProgressWidth = 780;
/// Reference pixels for each unit of a damage number's font size.
constexpr float kNumberScale = 4.5f;
/// How far to the side the pool's numbers drift, in turn, so that those of one target do not pile up.
constexpr float kNumberDrifts[] = {70, -70, 25, -115, 115, -25};
constexpr float kNumberDriftSeconds = 0.3f;
// Together with the delay, a number is gone 0.5 seconds after it appears.
constexpr float kNumberShrinkDelay = 0.36f;
constexpr float kNumberShrinkSeconds = 0.14f;
constexpr float kBossBarScale = 2;

/// Turns a hero's bar green and makes a boss's large, once it knows whose it is.
class OwnersLook final : public Component {
    // Has to wait for the first frame, because the bar is built before its Controller is set.
    void OnFirstFrame() override {
        const auto& bar = Object().Get<HealthBarManager>();
        if (!bar.Controller->controllerClass.isEnemy) bar.healthBarForeground->sprite = {"ui/bar_fill_green"};
        // The fills are children of the background, so they grow with it.
        if (bar.Controller->IsBoss()) bar.healthBarBackground->Object().SetLocalScale(kBossBarScale);
    }
};

/// Flings a damage number's text aside and shrinks it away, and gives it an outline that suits its colour.
class NumberFlight final : public Component {
public:
    explicit NumberFlight(float drift) : drift(drift) {}

private:
    // A number that is switched on again starts its flight afresh, as it must when it comes from a
    // pool.
    void OnEnable() override { age = 0; }
    void OnAfterFrame() override {
        const auto& number = Object().Get<DamageText>();
        // White marks damage done to robots, and any other colour a hero's wound. The outline is
        // chosen each frame, since the same number may serve for either in turn.
        const bool isHerosWound = number.startColor != kWhite;
        number.textMesh->style = kit::Outlined(isHerosWound ? kWhite : Rgb(0xC8400A));

        age += GameClock().delta;
        const float shrunk = Clamp01((age - kNumberShrinkDelay) / kNumberShrinkSeconds);
        // Squaring makes the shrinking start gently: halfway, at an age of 0.43, the text still
        // has three quarters of its size.
        SceneObject& text = number.textMesh->Object().SetLocalScale(1 - shrunk * shrunk);
        // Moves the text within the number, sideways only. The number's own rectangle is left to
        // DamageText, so the two movements add up instead of overwriting each other.
        UiRect::Of(text).SetAnchoredPosition({drift * Evaluate(Ease::OutCubic, Clamp01(age / kNumberDriftSeconds)), 0});
    }

    float drift;
    float age = 0;
};

Image& AddFill(const Image& frame, const std::string& sprite) {
    Image& fill = kit::Picture(frame, sprite);
    fill.GetRect().Stretch(kHealthBarInset);
    fill.borderScale = kHealthBarBorderScale;
    return fill;
}

void BuildHealthBar(SceneObject& root) {
    auto& bar = root.Add<HealthBarManager>();
    bar.healthBarObject = root;
    bar.recttransform = UiRect::Of(root);
    Image& frame = kit::Picture(root, "ui/bar_track", {}, kHealthBarSize);
    frame.borderScale = kHealthBarBorderScale;
    bar.healthBarBackground = frame;
    // Added before the coloured fill and so drawn beneath it, which lets white show wherever the
    // coloured fill is the shorter.
    bar.healthBarWhiteBackground = AddFill(frame, "ui/bar_fill_white");
    bar.healthBarForeground = AddFill(frame, "ui/bar_fill_red");
    root.Add<OwnersLook>();
}

void BuildDamageNumber(SceneObject& root) {
    auto& number = root.Add<DamageText>();
    number.recttransform = UiRect::Of(root);
    number.textMesh = kit::Group(root, "Text").Add<Text>();
    number.textMesh->fontScale = kNumberScale;
    number.enemyAnimationCurve = [](float t) { return Evaluate(Ease::OutSine, t); };
    number.enemyPunchScale = Vec3(0.35f);
    number.enemyUpward = 110;
    // Picks the drift by how many children the parent has at this moment, so numbers created one
    // after another go different ways: with 7 children it is entry 1, which is -70. It is fixed
    // for the object's life, and the number needs a parent.
    root.Add<NumberFlight>(kNumberDrifts[root.Parent()->Children().size() % std::size(kNumberDrifts)]);
}

Joystick& AddJoystick(SceneObject& canvas) {
    auto& joystick = kit::Sheet(canvas, "Joystick").Add<Joystick>();
    joystick.ring = kit::Picture(joystick, "ui/joystick_base").GetRect();
    // Held by the ring, so that the knob goes wherever the ring is put.
    joystick.handle = kit::Picture(joystick.ring, "ui/joystick_knob").GetRect();
    return joystick;
}

/// The panel that slides in from below its place. It hangs upside down, so that it comes from above the screen;
/// what it holds is turned upright again.
SceneObject& AddProgressPanel(SceneObject& canvas, GamePlayManager& level) {
    // Two half turns cancel out. Between them down is up, so a panel that starts below its place
    // is seen above it.
    const Quat upsideDown = AngleAxis(180, kForward);
    SceneObject& hook = kit::Group(canvas, "ProgressHook", {0, 835}).SetLocalRotation(upsideDown);
    level.ProgressDataBg = kit::Group(hook, "Progress");
    return kit::Group(level.ProgressDataBg, "Upright").SetLocalRotation(upsideDown);
}

void AddProgressBar(SceneObject& canvas, GamePlayManager& level) {
    // Everything here goes into the upright inner group; put directly into the hook or the sliding
    // panel, it would appear upside down.
    SceneObject& panel = AddProgressPanel(canvas, level);
    level.ModelName = kit::Label(panel, "", {0, 45}, 56, kProgressWidth);
    const kit::Bar bar = kit::ProgressBar(panel, "yellow", {0, -30}, kProgressWidth);
    level.ModelProgressSlider = bar.slider;
    level.Progress_Text = bar.text;
    level.CutLineParent = bar.marks;
    level.CutLinePrefab = kit::kBarMark;
    level.VillaneImageSprites = VillainFaces();
    // Needs at least one face in the list. The picture sits 10 beyond the bar's right end, at 400
    // from its middle.
    level.VillaneImage = kit::Picture(bar.track, level.VillaneImageSprites.front().name, {kProgressWidth / 2 + 10, 8});
}

} // namespace

// The order of the children is the order of drawing: damage numbers cover health bars, and the
// joystick and the progress bar come over both.
void BuildHud(SceneObject& scene, GamePlayManager& level) {
    level.UiCanvas = kit::Screen(scene, "Hud", {Sortinglayer::HealthBarLayer, 0});
    SceneObject& root = level.UiCanvas->Object();
    level.UiCanvas->SetCamera(level.ui_camera);

    level.HealthbarParent = kit::Sheet(root, "HealthBars");
    level.healthBarPrefab = {"Hud/HealthBar"};

    level.DamageTextParent = kit::Sheet(root, "DamageNumbers");
    auto& numbers = level.DamageTextParent->Add<DamageTextPool>();
    numbers.canvas = level.UiCanvas;
    numbers.cam = level.m_Camera;
    numbers.damageTextPrefab = {"Hud/DamageNumber"};

    level.joystick = AddJoystick(root);
    AddProgressBar(root, level);
}

void AddHudTemplates(TemplateLibrary& library) {
    // These names must match those that BuildHud gives to the level and to the pool.
    library.Add("Hud/HealthBar", BuildHealthBar);
    library.Add("Hud/DamageNumber", BuildDamageNumber);
}

} // namespace TavroZumbit
