#pragma once

#include <optional>

#include "platform/ui/UiRect.h"

namespace platform {

class Painter;

/// What the objects above a graphic make of it.
struct Placement {
    Mat4 toScreen{1};
    float alpha = 1;
    bool takesHits = true;
    std::optional<Rect> clip; ///< On the reference screen.
};

/// Something that fills its object's rectangle on a canvas and takes the taps on it, even at alpha 0.
/// A plain Graphic paints nothing: it is an invisible tap catcher.
class Graphic : public Component {
public:
    Color color = kWhite;
    bool takesHits = true;
    float hitMargin = 0; ///< How far outside its rectangle a tap still counts.

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The object's rectangle, which is added if it has none.
    UiRect& GetRect() const;

    /// `tint` is its colour, faded by the groups above it.
    virtual void Paint(Painter& /*painter*/, const Mat4& /*toScreen*/, Color /*tint*/) const {}
    /// Whether the objects below are cut off at its edges.
    virtual bool ClipsChildren() const { return false; }

private:
    void OnCreate() final { GetRect(); }

    mutable Ref<UiRect> rect;
};

} // namespace platform
