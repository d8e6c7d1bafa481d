#pragma once

#include "platform/paint/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A sprite stretched over its rectangle, or plain colour when it has none. A sliced sprite keeps its borders.
class Image final : public Graphic {
public:
    enum class Fill { FromLeft, FromBottom };

    Sprite sprite;
    float fillAmount = 1; ///< The share of it that is shown, 0 to 1.
    Fill fill = Fill::FromLeft;
    bool keepsAspect = false; ///< Fits the sprite in the middle of the rectangle rather than stretch it.
    float borderScale = 1;    ///< Of a sliced sprite's borders. They also shrink by themselves when they do not fit.

    /// Gives the rectangle the sprite's own size. Does nothing without a sprite.
    void SetNativeSize();
    void ShowAtNativeSize(const Sprite& picture) {
        sprite = picture;
        SetNativeSize();
    }
    /// The part of the rectangle that the whole sprite covers.
    Rect SpriteArea() const;

    void Paint(Painter& painter, const Mat4& toScreen, Color tint) const override;
};

} // namespace platform
