#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/paint/Sprite.h"
#include "platform/paint/TextStyle.h"

namespace platform {

class Painter;
struct TextLayout;

enum class TextAlign { UpperLeft, Upper, UpperRight, Left, Center, Right, LowerLeft, Lower, LowerRight };

/// Everything that decides where a label's letters go.
struct TextSettings {
    /// UTF-8 with line breaks. `<size=N>` ... `</size>` changes the font size, and `<sprite=N>` shows `sprites[N]`.
    std::string text;
    float fontSize = 48;
    /// The object's units per unit of font size, for `fontSize` and size tags alike: on a canvas, pixels.
    float fontScale = 1;
    TextAlign align = TextAlign::Center;
    bool wraps = false;        ///< Breaks lines between words to keep within the box's width.
    bool shrinksToFit = false; ///< Makes the letters smaller until they fit the box.
    float lineSpacing = 1;
    std::vector<Sprite> sprites;

    bool operator==(const TextSettings&) const = default;
};

/// The text of a label, on a canvas or in the world. Members may be changed at any time: the letters are laid out
/// only when they are painted or measured.
class Lettering : public TextSettings {
public:
    TextStyle style;

    /// The text without its tags.
    std::string PlainText() const;
    /// The size that the letters take in a box of the given size.
    Vec2 Measure(Vec2 box) const;
    /// Paints the letters in `box` of the x-y plane of `pose`.
    void PaintLetters(Painter& painter, const Mat4& pose, const Rect& box, Color color) const;

private:
    struct LaidOut;
    const TextLayout& Layout(Vec2 box) const;

    mutable std::shared_ptr<const LaidOut> laidOut;
};

} // namespace platform
