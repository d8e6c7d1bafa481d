#pragma once
// The pieces that every screen is built from. Places are in reference pixels from the middle of the parent, y up.
// Pictures let taps through; panels, shades and buttons take them.

#include "foundation/Game.h"
#include "foundation/model/Enumerations.h"
#include "platform/ui/Ui.h"

namespace TavroZumbit::kit {

inline const Color kNavy = Rgb(0x1B2550);
inline const Color kNight = Rgb(0x0E1535); ///< What a screen is dimmed with.
inline const Color kGold = Rgb(0xFFC933);
inline const Color kMint = Rgb(0x7CF5A8);

/// A place in the painting order of the canvases.
struct Depth {
    Sortinglayer layer;
    int order;

    operator Sorting() const { return {std::string(EnumName(layer)), order}; }
};

/// Every screen's depth, from the back. In between, the dashboard raises its picture, bar and buttons to "FTUE" 11 to
/// 14, and its flying icons to "FTUE" 100.
namespace depth {
constexpr Depth kPages{Sortinglayer::UI, 0};
constexpr Depth kHomePage{Sortinglayer::UI, 11};
constexpr Depth kFooter{Sortinglayer::UI, 12};
constexpr Depth kUpgradePopup{Sortinglayer::UI, 13};
constexpr Depth kUpgradeButtons{Sortinglayer::UI, 14};
constexpr Depth kTopBar{Sortinglayer::UI, 15};
constexpr Depth kDialog{Sortinglayer::UI, 20};
constexpr Depth kFullScreen{Sortinglayer::UI, 30};
constexpr Depth kToast{Sortinglayer::Loading, 0};
constexpr Depth kTutorial{Sortinglayer::FTUE, 10};
constexpr Depth kTutorialSpeech{Sortinglayer::FTUE, 20};
constexpr Depth kTutorialHand{Sortinglayer::FTUE, 30};
constexpr Depth kLoading{Sortinglayer::FTUE, 200};
constexpr Depth kStartUp{Sortinglayer::FTUE, 300};
constexpr Depth kUpdateDialog{Sortinglayer::FTUE, 310};
constexpr Depth kTouch{Sortinglayer::FTUE, 400};
constexpr Depth kAd{Sortinglayer::FTUE, 500};
} // namespace depth

/// Whatever a piece is put on: an object, or a component's object.
struct Parent {
    Parent(SceneObject& object) : object(object) {}
    Parent(const Component& component) : object(component.Object()) {}
    template <class T>
    Parent(const Ref<T>& target) : Parent(*target) {}

    SceneObject& object;
};

// Holders

SceneObject& Group(Parent parent, std::string name, Vec2 at = {}, Vec2 size = {});
/// A group that fills its parent.
SceneObject& Sheet(Parent parent, std::string name);
/// Gives an object a turn of its own in the painting order.
Canvas& Sorted(Parent object, Depth depth);
/// A canvas that fills the screen.
Canvas& Screen(Parent parent, std::string name, Depth depth);

// Pictures

/// At the sprite's own size unless one is given.
Image& Picture(Parent parent, const std::string& sprite, Vec2 at = {}, Vec2 size = {});
Image& Icon(Parent parent, const std::string& sprite, Vec2 at, float size);
Image& Panel(Parent parent, const std::string& sprite, Vec2 at, Vec2 size);
/// Fills its parent with a picture.
Image& Backdrop(Parent parent, const std::string& sprite);
/// Fills its parent with darkness.
Image& Shade(Parent parent, float alpha);
/// Sun rays that turn slowly behind a prize.
Image& Rays(Parent parent, Vec2 at, float size, Color color);

// Type

/// White letters in a heavy outline.
TextStyle Outlined(Color outline = kNavy);
/// One outlined line, or several with line breaks, shrunk if it is wider than `width`.
Text& Label(Parent parent, std::string text, Vec2 at, float fontSize, float width);
/// Dark, wrapped text for a cream panel.
Text& Paragraph(Parent parent, std::string text, Vec2 at, Vec2 box);
/// A title on a ribbon.
Text& Heading(Parent parent, std::string text, Vec2 at, float width, const std::string& ribbon = "ui/ribbon");
/// A number on the level badge.
Text& LevelBadge(Parent parent, Vec2 at, float size);

// Buttons. A playtest taps them by their names.

/// Makes an object answer taps on the graphics that it holds, without any feedback.
Button& Tappable(Parent object, std::string name, Action action);
/// A button that clicks and dips. What is put on its Face clears its lower lip.
Button& PushButton(Parent parent, std::string name, const std::string& sprite, Vec2 at, Vec2 size, Action action);
SceneObject& Face(const Button& button);

struct ButtonLook {
    std::string color; ///< Of a "ui/button_" sprite.
    std::string icon;  ///< May be none.
    Vec2 size{540, 176};
};
/// A push button with a word on it, which is also its name.
Button& TextButton(Parent parent, const std::string& text, const ButtonLook& look, Vec2 at, Action action);

// Assemblies

struct Bar {
    Image& track;
    Slider& slider;
    Image& fill;
    SceneObject& marks; ///< Shares the bar's length among its children.
    Text& text;
};
Bar ProgressBar(Parent parent, const std::string& color, Vec2 at, float width);
/// The template of one share of a Bar, with a division mark between it and the share before.
inline const Template kBarMark{"Ui/BarMark"};
void BuildBarMark(SceneObject& root);

struct Dialog {
    Canvas& canvas; ///< Disabled until the dialog opens.
    Image& shade;
    Image& panel;
    Text& heading;
    Button& close;
};
/// A titled panel over a shade, with the close button that the back key presses: named `name` followed by "Close".
Dialog MakeDialog(Parent parent, const std::string& name, std::string title, float height, Action close,
                  Depth depth = depth::kDialog);
/// The cream panel, heading and close button of a dialog by themselves. `popup` is what goes into the back-key queue.
struct Frame {
    Image& panel;
    Text& heading;
    Button& close;
};
Frame MakeFrame(SceneObject& popup, const std::string& name, std::string title, Vec2 at, float height, Action close);

} // namespace TavroZumbit::kit
