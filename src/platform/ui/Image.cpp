#include "platform/ui/Image.h"

#include "platform/paint/Painter.h"
#include "platform/paint/RasterCache.h"

namespace platform {
namespace {

/// A stretch of one axis: where it is painted, and the share of the sprite that it shows.
struct Span {
    float from, to;
    float uvFrom, uvTo;

    /// The part before `limit`.
    Span Until(float limit) const {
        if (limit >= to) return *this;
        return {from, limit, uvFrom, Lerp(uvFrom, uvTo, Ratio(limit - from, to - from))};
    }
};

/// The two borders of an axis and what lies between. `first` and `last` are shares of the sprite, whose borders are
/// painted as if it were `nativeLength` long.
std::array<Span, 3> Spans(float from, float to, float first, float last, float nativeLength) {
    const float inner = from + first * nativeLength;
    const float outer = to - last * nativeLength;
    return {{{from, inner, 0, first}, {inner, outer, first, 1 - last}, {outer, to, 1 - last, 1}}};
}

/// The scale of the borders, at most `wanted`. Both axes share it, so that corners stay round.
float FittingScale(const Borders& borders, Vec2 size, float wanted) {
    const Vec2 needed{borders.left + borders.right, borders.top + borders.bottom};
    for (const int axis : {0, 1}) {
        if (needed[axis] > 0) wanted = std::min(wanted, size[axis] / needed[axis]);
    }
    return wanted;
}

} // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite.Size());
}

Rect Image::SpriteArea() const {
    const Rect& area = GetRect().Area();
    if (!keepsAspect || !sprite) return area;
    const Vec2 native = sprite.Size();
    const Vec2 half = native * std::min(area.Size().x / native.x, area.Size().y / native.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void Image::Paint(Painter& painter, const Mat4& toScreen, Color tint) const {
    const Rect area = SpriteArea();
    if (fillAmount <= 0 || IsEmpty(area) || !painter.Shows(BoundsOf(toScreen, area))) return;

    const Borders borders = sprite.Slice();
    const Vec2 native = sprite ? sprite.Size() : area.Size();
    const Vec2 bordered = native * FittingScale(borders, area.Size(), borderScale);
    const Vec2 pixels = (borders == Borders{} ? area.Size() : bordered) * painter.PixelsPerUnit(toScreen);
    const Raster& raster = painter.Rasters().RasterFor(sprite, pixels);

    const Vec2 limit = PointIn(area, fill == Fill::FromLeft ? Vec2(fillAmount, 1) : Vec2(1, fillAmount));
    for (Span row : Spans(area.min.y, area.max.y, borders.bottom / native.y, borders.top / native.y, bordered.y)) {
        row = row.Until(limit.y);
        for (Span span : Spans(area.min.x, area.max.x, borders.left / native.x, borders.right / native.x, bordered.x)) {
            span = span.Until(limit.x);
            const Rect cell{{span.from, row.from}, {span.to, row.to}};
            if (IsEmpty(cell)) continue;
            painter.Stretch(raster, toScreen, cell, {{span.uvFrom, row.uvFrom}, {span.uvTo, row.uvTo}}, tint);
        }
    }
}

} // namespace platform
