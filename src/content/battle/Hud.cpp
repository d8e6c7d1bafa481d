#include "content/battle/Hud.h"

#include "battle/health/DamageText.h"
#include "battle/health/DamageTextPool.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/Controller.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Pieces.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Ui.h"

namespace TavroZumbit {
namespace {

const Vec2 kHealthBarSize{124, 30};
constexpr float kHealthBarInset = 5;
const Vec2 kProgressTrackSize{780, 60};
constexpr float kProgressInset = 8;
/// Reference pixels for each unit of a damage number's font size.
constexpr float kNumberScale = 6.4f;

/// Turns a hero's bar green once it knows whose it is.
class SideColor final : public Component {
    void OnFirstFrame() override {
        const auto& bar = Object().Get<HealthBarManager>();
        if (!bar.Controller->controllerClass.isEnemy) bar.healthBarForeground->sprite = {"ui/bar_fill_green"};
    }
};

SceneObject& Layer(SceneObject& parent, std::string name) {
    return UiRect::Of(parent.AddChild(std::move(name))).Stretch().Object();
}

/// A picture that lets taps through to the road.
Image& AddImage(SceneObject& parent, const std::string& sprite) {
    auto& image = parent.AddChild(sprite).Add<Image>();
    image.sprite = {sprite};
    image.takesHits = false;
    image.SetNativeSize();
    return image;
}

Image& AddFill(const Image& frame, const std::string& sprite, float inset) {
    Image& fill = AddImage(frame.Object(), sprite);
    fill.GetRect().Stretch(inset);
    return fill;
}

void BuildHealthBar(SceneObject& root) {
    auto& bar = root.Add<HealthBarManager>();
    bar.healthBarObject = root;
    bar.recttransform = UiRect::Of(root);
    Image& frame = AddImage(root, "ui/bar_track");
    frame.GetRect().SetSize(kHealthBarSize);
    frame.borderScale = 0.48f;
    bar.healthBarBackground = frame;
    bar.healthBarWhiteBackground = AddFill(frame, "ui/bar_fill_white", kHealthBarInset);
    bar.healthBarForeground = AddFill(frame, "ui/bar_fill_red", kHealthBarInset);
    bar.healthBarWhiteBackground->borderScale = bar.healthBarForeground->borderScale = 0.45f;
    root.Add<SideColor>();
}

void BuildDamageNumber(SceneObject& root) {
    auto& number = root.Add<DamageText>();
    number.recttransform = UiRect::Of(root);
    number.textMesh = root.Add<Text>();
    number.textMesh->fontScale = kNumberScale;
    number.textMesh->style = pieces::Outlined();
    number.enemyAnimationCurve = [](float t) { return Evaluate(Ease::OutSine, t); };
    number.enemyPunchScale = Vec3(0.35f);
    number.enemyUpward = 130;
}

/// One level's share of the progress bar, with the mark at its start.
void BuildLevelMark(SceneObject& root) {
    UiRect::Of(root);
    AddImage(root, "ui/bar_mark").GetRect().Place(anchor::kLeft, {-5, 0}, {10, 44});
}

Joystick& AddJoystick(SceneObject& canvas) {
    auto& joystick = Layer(canvas, "Joystick").Add<Joystick>();
    joystick.ring = AddImage(joystick.Object(), "ui/joystick_base").GetRect();
    joystick.handle = AddImage(joystick.ring->Object(), "ui/joystick_knob").GetRect();
    return joystick;
}

/// The panel that slides in from below its place. It hangs upside down, so that it comes from above the screen;
/// what it holds is turned upright again.
SceneObject& AddProgressPanel(SceneObject& canvas, GamePlayManager& level) {
    const Quat upsideDown = AngleAxis(180, kForward);
    SceneObject& hook = canvas.AddChild("ProgressHook").SetLocalRotation(upsideDown);
    UiRect::Of(hook).Place(anchor::kTop, {0, -125}, {});
    level.ProgressDataBg = UiRect::Of(hook.AddChild("Progress")).Object();
    return UiRect::Of(level.ProgressDataBg->AddChild("Upright")).Object().SetLocalRotation(upsideDown);
}

void AddProgressBar(SceneObject& canvas, GamePlayManager& level) {
    SceneObject& panel = AddProgressPanel(canvas, level);
    level.ModelName = panel.AddChild("Title").Add<Text>();
    level.ModelName->fontSize = 56;
    level.ModelName->style = pieces::Outlined();
    level.ModelName->GetRect().Place(anchor::kCenter, {0, 45}, {kProgressTrackSize.x, 70});

    Image& track = AddImage(panel, "ui/bar_track");
    track.GetRect().Place(anchor::kCenter, {0, -30}, kProgressTrackSize);
    SceneObject& groove = UiRect::Of(track.Object().AddChild("Groove")).Stretch(kProgressInset).Object();
    level.ModelProgressSlider = track.Object().Add<Slider>();
    level.ModelProgressSlider->fill = AddImage(groove, "ui/bar_fill_yellow").GetRect().Stretch();
    level.CutLineParent = Layer(groove, "Marks");
    level.CutLineParent->Add<RowLayout>().sharesRoom = true;
    level.CutLinePrefab = {"Hud/LevelMark"};

    level.VillaneImage = AddImage(track.Object(), "pictures/villain_ringmaster");
    level.VillaneImage->GetRect().SetAnchors(anchor::kRight, anchor::kRight).SetAnchoredPosition({10, 8});
    level.VillaneImageSprites = {
        {"pictures/villain_ringmaster"}, {"pictures/villain_bandit"}, {"pictures/villain_clockmaker"}};
}

} // namespace

void BuildHud(SceneObject& scene, GamePlayManager& level) {
    SceneObject& root = scene.AddChild("Hud");
    level.UiCanvas = root.Add<Canvas>().SetSorting("HealthBarLayer", 0);
    level.UiCanvas->SetCamera(level.ui_camera);

    level.HealthbarParent = Layer(root, "HealthBars");
    level.healthBarPrefab = {"Hud/HealthBar"};

    level.DamageTextParent = Layer(root, "DamageNumbers");
    auto& numbers = level.DamageTextParent->Add<DamageTextPool>();
    numbers.canvas = level.UiCanvas;
    numbers.cam = level.m_Camera;
    numbers.damageTextPrefab = {"Hud/DamageNumber"};

    level.joystick = AddJoystick(root);
    AddProgressBar(root, level);
}

void PreloadHud() {
    for (const char* name : {"ui/bar_track", "ui/bar_fill_white", "ui/bar_fill_red", "ui/bar_fill_green",
                             "ui/joystick_base", "ui/joystick_knob"}) {
        Sprite{name}.Preload();
    }
    pieces::Outlined().Preload("+-0123456789", 20, 200);
}

void AddHudTemplates(TemplateLibrary& library) {
    library.Add("Hud/HealthBar", BuildHealthBar);
    library.Add("Hud/DamageNumber", BuildDamageNumber);
    library.Add("Hud/LevelMark", BuildLevelMark);
}

} // namespace TavroZumbit
