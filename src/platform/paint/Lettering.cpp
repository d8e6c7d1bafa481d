/*
 * Paints a label as layers of glyphs, shadow first, then outline and face, with the icons on top.
 * Measuring and painting both go through Layout, which keeps the last result and makes a new one
 * when the settings or the box differ. The style is not compared, so new colours or outlines cost
 * no new layout.
 */
#include "platform/paint/Lettering.h"

#include "platform/paint/Painter.h"
#include "platform/paint/RasterCache.h"
#include "platform/paint/TextLayout.h"

namespace platform {

// The layout is built from the two members above it, not from the constructor's parameters, so it
// must stay declared after them.
struct Lettering::LaidOut {
    LaidOut(const TextSettings& settings, Vec2 box) : settings(settings), box(box) {}

    TextSettings settings;
    Vec2 box;
    TextLayout layout{settings, box};
};

std::string Lettering::PlainText() const {
    return WithoutTags(text);
}

Vec2 Lettering::Measure(Vec2 box) const {
    return Layout(box).size;
}

void Lettering::PaintLetters(Painter& painter, const Mat4& pose, const Rect& box, Color color) const {
    const float pixelsPerUnit = painter.PixelsPerUnit(pose);
    // Tested before Layout, so that a label that is clear or out of sight is not laid out.
    if (text.empty() || color.a <= 0 || pixelsPerUnit <= 0) return;
    const TextLayout& layout = Layout(box.Size());

    // Whole layers in turn, so that no outline covers the face of the letter before.
    const auto paintLayer = [&](Color layerColor, float outlineWidth, Vec2 offset) {
        if (layerColor.a <= 0) return;
        for (const auto& [character, pen, em] : layout.letters) {
            // Glyph areas and offsets are in ems, and `em` is in the object's units: an em of 48
            // at 2 pixels per unit needs a glyph of 96 pixels.
            const Glyph& glyph = painter.GlyphFor(character, em * pixelsPerUnit, outlineWidth);
            const Vec2 origin = box.min + pen + offset * em;
            const Rect area{origin + glyph.area.min * em, origin + glyph.area.max * em};
            painter.Stretch(glyph.raster, pose, area, kWholeRaster, layerColor);
        }
    };
    // The layers behind fade sooner, or they would show through a fading face.
    const Color behind{1, 1, 1, color.a * color.a};
    // The shadow takes the outline's width, so it has the shape of the outlined letter. Only the
    // face is tinted by `color`.
    paintLayer(style.shadow * behind, style.outlineWidth, style.shadowOffset);
    if (style.outlineWidth > 0) paintLayer(style.outline * behind, style.outlineWidth, {});
    paintLayer(style.face * color, 0, {});

    for (const auto& [sprite, area] : layout.icons) {
        painter.Stretch(sprite, pose, {box.min + area.min, box.min + area.max}, {1, 1, 1, color.a});
    }
}

// The reference holds until a call with another box or changed settings replaces the layout.
const TextLayout& Lettering::Layout(Vec2 box) const {
    const TextSettings& settings = *this;
    if (!laidOut || laidOut->box != box || laidOut->settings != settings) {
        laidOut = std::make_shared<LaidOut>(settings, box);
    }
    return laidOut->layout;
}

} // namespace platform
