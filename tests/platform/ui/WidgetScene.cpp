/*
 * Builds one scene that has the widgets and the 3D road on screen together, for tests to operate
 * and to photograph. The constructor lays the road first, then a canvas with the joystick in its
 * upper half and a panel of widgets in its lower half. Small helpers each build one widget from
 * plain images and labels, wire up the parts that the widget moves, and return it. The constructor
 * keeps references to those that tests need to reach.
 */
#include "WidgetScene.h"

#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/paint/SpriteRenderer.h"
#include "platform/paint/WorldText.h"
#include "platform/render/Camera.h"
#include "platform/render/Lighting.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Shine.h"
#include "platform/ui/UiEventSystem.h"
#include "support/Touch.h"

namespace testing {

using namespace platform;

namespace {

const Color kNavy = Rgb(0x1B2550);
const TextStyle kOutlined{.outline = kNavy, .outlineWidth = 0.09f, .shadow = kNavy};

// Hands its text over in the callback instead of keeping a text component, so the immediate path
// is exercised beside the retained widgets.
class Status final : public Component {
    void OnImmediateGui() override {
        Use<ImmediateGui>().Label({20, 20, 400, 40}, "✅ Immediate label", {.fontSize = 36, .bold = true});
    }
};

// The name serves both as the name of the object and as that of the model to load.
SceneObject& AddModel(const std::string& name, Vec3 position) {
    return SceneObject::Create(name).SetPosition(position).Add<MeshRenderer>(Model{name}).Object();
}

void AddGate(Vec3 position) {
    SceneObject& gate = AddModel("gate_frame", position);
    // The plate is 5.4 high and centred at 2.7, so it stands on the origin of the gate.
    auto& plate = gate.AddChild("Plate").SetLocalPosition({0, 2.7f, 0}).Add<SpriteRenderer>();
    plate.size = {6.6f, 5.4f};
    plate.color = Rgb(0x35D07F, 0.6f);
    // Set 0.1 nearer to the camera, which stands at negative z, so that the label lies in front of
    // the translucent plate.
    auto& label = gate.AddChild("Label").SetLocalPosition({0, 2.7f, -0.1f}).Add<WorldText>();
    label.text = "+25\n<size=5>Fire Rate</size>";
    label.fontScale = 0.3f;
    label.style = kOutlined;
}

void AddRoad() {
    SceneObject::Create("Camera").SetPosition({0, 21, -36}).SetRotation(Euler({36, 0, 0})).Add<Camera>();
    SceneObject::Create("Lighting").Add<Lighting>();
    // The pieces are set 100 apart. Ground and scenery cast no shadows; the models added after
    // them keep the default.
    for (const float z : {0, 100, 200}) {
        for (const char* model : {"road_meadow", "scenery_meadow_a"}) {
            AddModel(model, {0, 0, z}).Get<MeshRenderer>().castsShadows = false;
        }
    }
    AddModel("tavro", {-1.75f, 0, 0}).Add<Animator>().Loop("run");
    AddModel("zumbit", {1.75f, 0, 0}).Add<Animator>().Loop("drive");
    AddGate({-7, 0, 14});
    AddGate({7, 0, 50});
    SceneObject::Create("Stars").SetPosition({8, 3, 5}).Add<ParticleSystem>(
        ParticleSettings{.sprite = {"ui/star"}, .rate = 20, .looping = true, .speed = {2, 4}});
}

Image& AddImage(const Component& parent, const std::string& sprite, Vec2 position, Vec2 size) {
    auto& image = AddBox(parent, position, size);
    image.sprite = {sprite};
    return image;
}

// Fills the parent but for margins of 24 at the sides, 8 at the top and 16 at the bottom, so a
// face of 420 by 150 leaves 372 by 126 for text. The font size is an upper limit, since longer
// text shrinks to fit.
Text& AddLabel(const Graphic& parent, const std::string& text, float fontSize) {
    auto& label = AddBox<Text>(parent);
    label.GetRect().Stretch(24, 8, 24, 16);
    label.text = text;
    label.fontSize = fontSize;
    label.shrinksToFit = true;
    label.style = kOutlined;
    // Text refers to this list by index: <sprite=0> shows the coin.
    label.sprites = {{"icons/coin"}};
    return label;
}

Slider& AddSlider(const Image& panel) {
    Image& track = AddImage(panel, "ui/bar_track", {220, 320}, {440, 64});
    auto& inset = AddBox<Graphic>(track);
    // The inset leaves 440 - 16 = 424 units for the fill, which is the length that stands for the
    // whole range of the slider.
    inset.GetRect().Stretch(8);
    auto& slider = track.Object().Add<Slider>();
    slider.fill = AddImage(inset, "ui/bar_fill_green", {}, {}).GetRect().Stretch();
    slider.interactable = true;
    slider.SetValue(0.4f);
    return slider;
}

ScrollView& AddList(const Image& panel) {
    auto& list = AddBox<ScrollView>(panel, {-220, -210}, {440, 360});
    // The height starts at 0 and grows with the cards. In two columns the five of them take three
    // rows, 3 * 220 + 2 * 20 = 700, which is more than the 360 of the view, so there is something
    // to scroll.
    auto& grid = AddBox<GridLayout>(list, {}, {440, 0});
    grid.fitsContent = true;
    grid.cellSize = {200, 220};
    grid.spacing = {20, 20};
    list.content = UiRect::Of(grid.Object());
    for (const char* card : {"blue", "yellow", "orange", "violet", "grey"}) {
        // Position and size are left empty because the grid sets both.
        Image& image = AddImage(grid, std::string("ui/card_") + card, {}, {});
        image.borderScale = 0.5f;
        AddLabel(image, card, 40);
    }
    return list;
}

Joystick& AddJoystick(const Canvas& canvas) {
    // Covers y from 960 to 1920, while the panel ends at 930, so the two never compete for a
    // touch.
    auto& stick = AddBox<Joystick>(canvas, {0, 480}, {1080, 960});
    Image& ring = AddImage(stick, "ui/joystick_base", {}, {340, 340});
    stick.ring = ring.GetRect();
    stick.handle = AddImage(ring, "ui/joystick_knob", {}, {160, 160}).GetRect();
    // The ring starts hidden, which is also how the joystick leaves it when a push is broken off.
    ring.Object().SetActive(false);
    return stick;
}

Skeleton2D& AddHand(const Image& panel) {
    auto& hand = AddBox<Skeleton2D>(panel, {340, -130});
    hand.bones = {{.name = "hand", .sprite = {"ui/hand"}, .pivot = {0.39f, 0.96f}, .rest = {.scale = 0.7f}}};
    // One second from rest to 40 units down and 20 degrees round. Both keys repeat the scale of
    // the rest pose so that the size holds throughout.
    hand.animations["point"] = {1, {{"hand", {{0, {.scale = 0.7f}}, {1, {{0, -40}, 20, 0.7f}}}}}};
    hand.Play("point");
    return hand;
}

void AddPictures(const Image& panel) {
    AddImage(panel, "ui/star", {110, -160}, {180, 180}).Object().Add<Shine>();
    Image& filled = AddImage(panel, "icons/coin", {110, -320}, {130, 130});
    filled.fill = Image::Fill::FromBottom;
    // Shows the lowest 0.6 of the coin, 78 of its 130 units.
    filled.fillAmount = 0.6f;

    auto& note = AddBox<Text>(panel, {0, 30}, {860, 100});
    note.text =
        "Tavro waves AWAY the tin robots: plain type that wraps between words, with a <size=50>large</size> one.";
    note.fontSize = 34;
    note.wraps = true;
    note.color = kNavy;
}

} // namespace

// Needs a current engine. Among siblings the later one lies on top, so the order of these calls is
// also the order of drawing, and the hand comes last to lie over the other widgets.
WidgetScene::WidgetScene() {
    AddRoad();
    Canvas& canvas = NewCanvas();
    // Taps reach the widgets through this component, so a scene without it would be drawn but
    // would not answer.
    canvas.Object().Add<UiEventSystem>();
    canvas.Object().Add<Status>();
    joystick = AddJoystick(canvas);
    const Image& panel = AddImage(canvas, "ui/panel_cream", {0, -480}, {1020, 900});

    Image& face = AddImage(panel, "ui/button_green", {-230, 320}, {420, 150});
    AddLabel(face, "<sprite=0> 1.25K", 72);
    // The button sits on the face, not on the label: a tap on the text rises to it.
    button = face.Object().Add<Button>();

    Image& choice = AddImage(panel, "ui/button_blue", {-230, 160}, {420, 130});
    dropdown = choice.Object().Add<Dropdown>();
    dropdown->options = {"Tavro", "Zumbit", "The third and longest option"};
    // The dropdown writes the chosen option into this label, so its first text matches the first
    // option.
    dropdown->caption = AddLabel(choice, "Tavro", 56);
    dropdown->rowSprite = {"ui/button_violet"};

    Image& well = AddImage(panel, "ui/well", {220, 170}, {440, 120});
    field = well.Object().Add<TextField>();
    field->label = AddLabel(well, "", 56);
    field->placeholder = "Level";

    slider = AddSlider(panel);
    list = AddList(panel);
    AddPictures(panel);
    hand = AddHand(panel);
}

} // namespace testing
