/*
 * Builds the scene objects that screens are made of, from small pieces up to whole assemblies.
 * Group and Sheet place an empty object, Picture puts an image on one, and icons, panels, buttons,
 * bars and dialogs are layered from there. Nothing is kept here: the results live in the scene
 * under the given parent, and the returned references let the caller wire them up.
 */
#include "content/kit/Kit.h"

#include "platform/ui/Layout.h"
#include "screens/RunLongCanvases.h"
#include "screens/feedback/ButtonFeedback.h"
#include "screens/input/QueueManager.h"

namespace TavroZumbit::kit {
namespace {

constexpr float kDialogWidth = 940;
constexpr float kBarHeight = 64;
constexpr float kBarInset = 8;
constexpr float kLipHeight = 10;

/// Turns its object for as long as it is shown.
class Turning final : public Component {
    void OnFrame() override {
        constexpr double kDegreesPerSecond = 14;
        // Wrapped as a double before the cast, so a long-running clock costs the angle no
        // precision. One turn takes 360 / 14, about 26 seconds.
        Object().SetLocalRotation(AngleAxis(float(std::fmod(GameClock().now * kDegreesPerSecond, 360)), -kForward));
    }
};

Text& AddText(Parent parent, std::string text, Vec2 at, Vec2 box, float fontSize) {
    auto& label = Group(parent, "Text", at, box).Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.shrinksToFit = true;
    return label;
}

} // namespace

SceneObject& Group(Parent parent, std::string name, Vec2 at, Vec2 size) {
    return UiRect::Of(parent.object.AddChild(std::move(name))).Place(anchor::kCenter, at, size).Object();
}

SceneObject& Sheet(Parent parent, std::string name) {
    return UiRect::Of(parent.object.AddChild(std::move(name))).Stretch().Object();
}

Canvas& Sorted(Parent object, Depth depth) {
    auto& canvas = object.object.Add<Canvas>();
    Sort(canvas, depth.layer, depth.order);
    return canvas;
}

Canvas& Screen(Parent parent, std::string name, Depth depth) {
    // A canvas inside another is stretched over its parent, while an outermost one is left as it
    // was added.
    const bool nested = parent.object.FindInParents<Canvas>() != nullptr;
    return Sorted(nested ? Sheet(parent, std::move(name)) : parent.object.AddChild(std::move(name)), depth);
}

Image& Picture(Parent parent, const std::string& sprite, Vec2 at, Vec2 size) {
    auto& image = Group(parent, sprite, at, size).Add<Image>();
    image.sprite = {sprite};
    image.takesHits = false;
    // A zero size, the default, asks for the sprite's own, so the sprite has to be set first.
    if (size == Vec2{}) image.SetNativeSize();
    return image;
}

Image& Icon(Parent parent, const std::string& sprite, Vec2 at, float size) {
    Image& icon = Picture(parent, sprite, at, Vec2(size));
    icon.keepsAspect = true;
    return icon;
}

Image& Panel(Parent parent, const std::string& sprite, Vec2 at, Vec2 size) {
    Image& panel = Picture(parent, sprite, at, size);
    panel.takesHits = true;
    return panel;
}

Image& Backdrop(Parent parent, const std::string& sprite) {
    Image& picture = Picture(parent, sprite);
    picture.GetRect().Stretch();
    return picture;
}

Image& Shade(Parent parent, float alpha) {
    // Not made through Picture, which would turn takesHits off and let taps reach what lies
    // beneath.
    auto& shade = Sheet(parent, "Shade").Add<Image>();
    shade.color = {Vec3(kNight), alpha};
    return shade;
}

Image& Rays(Parent parent, Vec2 at, float size, Color color) {
    Image& rays = Icon(parent, "ui/rays", at, size);
    rays.color = color;
    rays.Object().Add<Turning>();
    return rays;
}

TextStyle Outlined(Color outline) {
    return {.outline = outline, .outlineWidth = 0.09f, .shadow = outline};
}

Text& Label(Parent parent, std::string text, Vec2 at, float fontSize, float width) {
    constexpr float kRoomForLines = 3;
    Text& label = AddText(parent, std::move(text), at, {width, fontSize * kRoomForLines}, fontSize);
    label.style = Outlined();
    return label;
}

Text& Paragraph(Parent parent, std::string text, Vec2 at, Vec2 box) {
    Text& paragraph = AddText(parent, std::move(text), at, box, 54);
    paragraph.color = kNavy;
    paragraph.wraps = true;
    return paragraph;
}

Text& Heading(Parent parent, std::string text, Vec2 at, float width, const std::string& ribbon) {
    constexpr float kTails = 200;
    // The text box is narrower than the ribbon to stay off its tails: a width of 700 leaves 500.
    return Label(Picture(parent, ribbon, at, {width, 164}), std::move(text), {0, 20}, 72, width - kTails);
}

Text& LevelBadge(Parent parent, Vec2 at, float size) {
    return Label(Icon(parent, "ui/badge_level", at, size), "1", {0, 2}, size * 0.48f, size * 0.6f);
}

Button& Tappable(Parent object, std::string name, Action action) {
    object.object.name = std::move(name);
    auto& button = object.object.Add<Button>();
    // An empty action adds no listener, which leaves the caller to add one later.
    if (action) button.onClick.Add(button, std::move(action));
    return button;
}

Button& PushButton(Parent parent, std::string name, const std::string& sprite, Vec2 at, Vec2 size, Action action) {
    Button& button = Tappable(Panel(parent, sprite, at, size), std::move(name), std::move(action));
    button.Object().Add<BtnAnimation>();
    // Has to be the first child, because Face() finds it by position.
    Group(button, "Face", {0, kLipHeight});
    return button;
}

// For buttons from PushButton; on one from Tappable the first child is something else, or there is
// none.
SceneObject& Face(const Button& button) {
    return *button.Object().Children().front();
}

Button& TextButton(Parent parent, const std::string& text, const ButtonLook& look, Vec2 at, Action action) {
    constexpr float kMargin = 36;
    Button& button = PushButton(parent, text, "ui/button_" + look.color, at, look.size, std::move(action));
    // At the default 540 by 176 an icon is 109 wide, so the text moves right by about 59 and its
    // box narrows to 540 - 109 - 72 = 359. Without an icon the box is 468.
    const float iconSize = look.icon.empty() ? 0 : look.size.y * 0.62f;
    Text& label =
        Label(Face(button), text, {iconSize / 2 + 4, 0}, look.size.y * 0.46f, look.size.x - iconSize - 2 * kMargin);
    if (iconSize > 0) {
        // Placed from the text's measured width, not its box, which leaves a gap of 12 between
        // icon and letters. The icon does not follow if the text is changed later.
        const float textWidth = label.Measure(label.GetRect().Size()).x;
        Icon(Face(button), look.icon, {-textWidth / 2 - 8, 0}, iconSize);
    }
    return button;
}

Bar ProgressBar(Parent parent, const std::string& color, Vec2 at, float width) {
    Image& track = Picture(parent, "ui/bar_track", at, {width, kBarHeight});
    SceneObject& groove = Group(track, "Groove", {}, Vec2(width, kBarHeight) - 2 * kBarInset);
    Image& fill = Backdrop(groove, "ui/bar_fill_" + color);
    auto& slider = track.Object().Add<Slider>();
    slider.fill = fill.GetRect();
    SceneObject& marks = Sheet(groove, "Marks");
    marks.Add<RowLayout>().sharesRoom = true;
    return {track, slider, fill, marks, Label(track, "", {0, 2}, 44, width)};
}

void BuildBarMark(SceneObject& root) {
    // The new mark is among these children too, so it must still be inactive here, or it would
    // count itself. Of three shares built and activated in turn, the first hides its mark and the
    // other two show theirs.
    const bool isFirst = std::ranges::none_of(root.Parent()->Children(), &SceneObject::IsActiveSelf);
    UiRect::Of(root);
    Image& mark = Picture(root, "ui/bar_mark");
    mark.GetRect().SetAnchors(anchor::kLeft, anchor::kLeft);
    mark.SetEnabled(!isFirst);
}

Frame MakeFrame(SceneObject& popup, const std::string& name, std::string title, Vec2 at, float height, Action close) {
    Image& panel = Panel(popup, "ui/panel_cream", at, {kDialogWidth, height});
    // For a height of 900 the ribbon is centred at y 425 and, being 164 high, stands 57 above the
    // panel's edge.
    const float top = height / 2;
    Text& heading = Heading(panel, std::move(title), {0, top - 25}, 680);
    Button& button = PushButton(panel, name + "Close", "ui/button_close", {kDialogWidth / 2 - 40, top - 30}, Vec2(130),
                                std::move(close));
    popup.Add<PopupEnumAction>().CloseButton = button;
    return {panel, heading, button};
}

Dialog MakeDialog(Parent parent, const std::string& name, std::string title, float height, Action close, Depth depth) {
    Canvas& canvas = Screen(parent, name, depth);
    // The object stays active. The shade starts clear as well, so opening takes both enabling the
    // canvas and raising the shade's alpha.
    canvas.SetEnabled(false);
    Image& shade = Shade(canvas, 0);
    const Frame frame = MakeFrame(canvas.Object(), name, std::move(title), {}, height, std::move(close));
    return {canvas, shade, frame.panel, frame.heading, frame.close};
}

} // namespace TavroZumbit::kit
