/*
 * Draws every model, two poses of each of its clips, and every sprite into captioned cells, and
 * saves them as two sheets. The exhibits are first listed as captions with build functions, and
 * nothing is put in the scene until the sheet reaches their cell. Each cell then gets a stage of
 * its own, which is captured and destroyed before the next is built, so one subject is in view at
 * a time.
 */
#include "playtest/Gallery.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/core/Paths.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/ModelData.h"
#include "platform/ui/Ui.h"

namespace playtest {

using namespace platform;

namespace {

/// A cell is the square in the middle of a picture this large.
const PixelSize kCellPicture{216, 384};
constexpr int kColumns = 14;
constexpr float kCaptionHeight = 110;
constexpr float kLandscapeRadius = 30;
constexpr float kKeyPoses[] = {0.3f, 0.8f};
const Color kPaper = Rgb(0x8FA3C4);

/// One cell: its caption, and how to put its subject under an empty object.
struct Exhibit {
    std::string caption;
    std::function<void(SceneObject& stage)> build;
};

SceneObject& AddPanel(SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& panel = parent.AddChild("Panel");
    UiRect::Of(panel).Place(anchor::kCenter, position, size);
    return panel;
}

SceneObject& AddCanvas(SceneObject& stage) {
    return stage.AddChild("Canvas").Add<Canvas>().Object();
}

void AddCaption(SceneObject& stage, const std::string& caption) {
    const float side = kReferenceScreen.x;
    // Positions count from the middle of the canvas, so this puts the strip at the bottom of the
    // central square. With a side of 1000, the middle of the strip is at y = -445 and it runs from
    // -500 to -390.
    auto& text = AddPanel(AddCanvas(stage), {0, (kCaptionHeight - side) / 2}, {side, kCaptionHeight}).Add<Text>();
    text.text = caption;
    text.fontSize = 80;
    text.shrinksToFit = true;
    text.color = kBlack;
}

/// Looks at `subject` so that it fills the cell: at a thing from its front, and at a landscape down the road.
void AddCamera(SceneObject& stage, const Bounds& subject) {
    const float radius = glm::length(subject.HalfSize());
    SceneObject& eye =
        stage.AddChild("Camera").SetRotation(Euler(radius < kLandscapeRadius ? Vec3(18, 210, 0) : Vec3(35, 0, 0)));
    // The eye stands two radii back, so the subject lies between one and three radii away, within
    // the clip range of 0 to 4. Shifting the eye down a little raises the subject in the picture,
    // away from the caption.
    eye.SetPosition(subject.Center() - eye.Forward() * radius * 2.0f - eye.Up() * radius * 0.08f);
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // The picture is taller than wide, with an aspect of 216 / 384 = 0.5625. Dividing by it makes
    // half the width equal one radius, so the subject fits the square cell.
    camera.orthographicSize = radius / camera.Aspect();
    camera.nearClip = 0;
    camera.farClip = radius * 4;
    camera.background = kPaper;
}

MeshRenderer& ShowModel(SceneObject& stage, const Model& model) {
    AddCamera(stage, model.Data().RestBounds());
    return stage.Add<MeshRenderer>(model);
}

void ShowPose(SceneObject& stage, const Model& model, const std::string& clip, float progress) {
    auto& animator = ShowModel(stage, model).Object().Add<Animator>();
    animator.Once(clip);
    animator.Play(clip, progress);
}

void ShowSprite(SceneObject& stage, const Sprite& sprite) {
    SceneObject& canvas = AddCanvas(stage);
    AddPanel(canvas, {}, kReferenceScreen).Add<Image>().color = kPaper;
    const Vec2 size = sprite.Size();
    // With a side of 1000 this leaves 835. Centred at y = 55, the sprite then ends at -362.5 and
    // 472.5, which keeps 27.5 free both above the caption and below the top edge.
    const float room = kReferenceScreen.x - 1.5f * kCaptionHeight;
    SceneObject& panel = AddPanel(canvas, {0, kCaptionHeight / 2}, size);
    // Scaling by the longer side keeps the proportions, and enlarges small sprites as well as
    // shrinking large ones.
    panel.SetLocalScale(room / std::max(size.x, size.y)).Add<Image>().sprite = sprite;
}

std::vector<Exhibit> ModelExhibits() {
    std::vector<Exhibit> exhibits;
    for (const std::string& name : ModelLibrary::FileNames()) {
        const Model model{name};
        exhibits.push_back({name, [=](SceneObject& stage) { ShowModel(stage, model); }});
        for (const ModelClip& clip : model.Data().clips) {
            for (const float progress : kKeyPoses) {
                // The clip is captured by reference, so the model's data has to stay in place
                // until the sheet is drawn.
                exhibits.push_back({fmt::format("{} {:.0f}%", clip.name, progress * 100),
                                    [=, &clip](SceneObject& stage) { ShowPose(stage, model, clip.name, progress); }});
            }
        }
    }
    return exhibits;
}

std::vector<Exhibit> SpriteExhibits() {
    const std::filesystem::path folder = AssetPath("sprites");
    std::vector<Exhibit> exhibits;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        // The name is the path within the folder without its extension, so "a/b.png" becomes
        // "a/b".
        const Sprite sprite{file.path().lexically_relative(folder).replace_extension()};
        exhibits.push_back({sprite.name, [=](SceneObject& stage) { ShowSprite(stage, sprite); }});
    }
    // Directories are listed in no particular order; sorting gives the same sheet each time.
    std::ranges::sort(exhibits, {}, &Exhibit::caption);
    return exhibits;
}

Picture ContactSheet(Display& display, const std::vector<Exhibit>& exhibits) {
    const int side = kCellPicture.x;
    // Rounds up: 14 exhibits take one row and 15 take two.
    const int rows = (int(exhibits.size()) + kColumns - 1) / kColumns;
    Picture sheet(PixelSize(kColumns, rows) * side);
    for (int cell = 0; const auto& [caption, build] : exhibits) {
        SceneObject& stage = SceneObject::Create("Stage");
        build(stage);
        AddCaption(stage, caption);
        // Rows count from the bottom of the sheet, so the first exhibit goes into the highest one.
        const glm::ivec2 place{cell % kColumns, rows - 1 - cell / kColumns};
        // Cuts out the middle square, which starts (384 - 216) / 2 = 84 pixels up.
        sheet.Paste(display.Capture(), {0, (kCellPicture.y - side) / 2}, PixelSize(side), place * side);
        stage.Destroy();
        // A step of no time lets the engine drop the destroyed stage before the next one is built.
        Engine::Current().Step(0);
        ++cell;
    }
    return sheet;
}

} // namespace

void WriteGallery(Display& display, const std::string& folder) {
    // The cutting and the camera's aspect both rely on this size, so it is set before anything is
    // built.
    display.Resize(kCellPicture);
    ContactSheet(display, ModelExhibits()).SavePng(folder + "/models.png");
    ContactSheet(display, SpriteExhibits()).SavePng(folder + "/sprites.png");
}

} // namespace playtest
