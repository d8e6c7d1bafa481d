#include "platform/paint/Painter.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/paint/RasterCache.h"

namespace platform {
namespace {

/// How far beyond the edge of the view, in half views, something's origin may be while part of it still shows.
constexpr float kViewMargin = 3;

const Vec4 kWholeView{-1, -1, 1, 1};

Vec4 ClipBounds(const Rect& area) {
    return Vec4(area.min / kReferenceScreen, area.max / kReferenceScreen) * 2.0f - 1.0f;
}

Mat4 ScreenToClip() {
    return PoseMatrix({-1, -1, 0}, {}, Vec3(2.0f / kReferenceScreen, 0));
}

/// Additive paint is premultiplied paint that hides nothing, so both kinds share a batch.
Texel Premultiplied(Color color, Blend blend) {
    color = glm::clamp(color, 0.0f, 1.0f);
    const Vec4 levels = Vec4(Vec3(color) * color.a, blend == Blend::Alpha ? color.a : 0) * 255.0f + 0.5f;
    return {uint8_t(levels.r), uint8_t(levels.g), uint8_t(levels.b), uint8_t(levels.a)};
}

/// Whether the whole quad lies beyond one edge of `bounds`: left, bottom, right and top in clip space.
bool IsOutside(const std::array<PaintDevice::Vertex, 4>& quad, Vec4 bounds) {
    unsigned beyondAll = ~0u;
    for (const PaintDevice::Vertex& vertex : quad) {
        const Vec4& p = vertex.clipPosition;
        const Vec4 edges = bounds * p.w;
        beyondAll &= (p.x <= edges.x) | (p.y <= edges.y) << 1 | (p.x >= edges.z) << 2 | (p.y >= edges.w) << 3;
    }
    return beyondAll != 0;
}

/// The part of a quad that shows the whole of a raster in one colour, and in which the raster is not clear. The
/// software driver spends as long on a clear texel as on any other, and the clear corners of sparks and flashes add up.
PaintQuad InkedPart(const PaintQuad& corners, const Rect& inked) {
    const bool whole = corners[0].uv == Vec2(0, 0) && corners[1].uv == Vec2(1, 0) && corners[2].uv == Vec2(1, 1) &&
                       corners[3].uv == Vec2(0, 1);
    const bool oneColor =
        std::ranges::all_of(corners, [&](const PaintVertex& v) { return v.color == corners[0].color; });
    if (!whole || !oneColor) return corners;

    const auto at = [&](Vec2 uv) {
        const Vec3 bottom = Lerp(corners[0].position, corners[1].position, uv.x);
        const Vec3 top = Lerp(corners[3].position, corners[2].position, uv.x);
        return PaintVertex{Lerp(bottom, top, uv.y), uv, corners[0].color};
    };
    return {at(inked.min), at({inked.max.x, inked.min.y}), at(inked.max), at({inked.min.x, inked.max.y})};
}

} // namespace

Painter::Painter() : device(std::make_unique<PaintDevice>()), rasters(std::make_unique<RasterCache>(*device)) {}

Painter::~Painter() = default;

void Painter::Begin(const PaintView& newView) {
    view = newView;
    targetPixels = device->Begin();
    rasters->Begin(targetPixels.y / kReferenceScreen.y);
    SetSpace(PaintSpace::World);
    SetClip({});
}

void Painter::Flush() {
    device->Flush();
}

void Painter::WarmUp() {
    device->WarmUp();
}

void Painter::SetSpace(PaintSpace value) {
    space = value;
    toClip = space == PaintSpace::Screen ? ScreenToClip() : view.worldToClip;
}

void Painter::SetClip(const std::optional<Rect>& area) {
    scissor = area ? std::optional(ClipBounds(*area)) : std::nullopt;
}

bool Painter::Shows(const Rect& area) const {
    const Vec4 own = ClipBounds(area);
    const Vec4 shown = scissor.value_or(kWholeView);
    return own.x < shown.z && own.y < shown.w && own.z > shown.x && own.w > shown.y;
}

void Painter::Quad(const Sprite& sprite, const PaintQuad& corners, Blend blend) {
    const Vec3 origin = corners[0].position;
    const Mat4 edges{Vec4(corners[1].position - origin, 0), Vec4(corners[3].position - origin, 0), Vec4(),
                     Vec4((origin + corners[2].position) / 2.0f, 1)};
    const Vec2 native = sprite.Size();
    const float scale = Ratio(PixelsPerUnit(edges), std::max(native.x, native.y));
    const Raster& raster = rasters->RasterFor(sprite, std::min(scale, rasters->ScreenScale()));
    if (IsEmpty(raster.inked)) return;
    Quad(raster, InkedPart(corners, raster.inked), blend);
}

void Painter::TiledQuad(const Sprite& sprite, const PaintQuad& corners, Blend blend) {
    Quad(rasters->TileFor(sprite), corners, blend);
}

void Painter::Quad(const Raster& raster, const PaintQuad& corners, Blend blend) {
    std::array<PaintDevice::Vertex, 4> quad;
    bool shows = false;
    bool opaque = raster.opaque;
    for (size_t i = 0; i < quad.size(); ++i) {
        const auto& [position, uv, color] = corners[i];
        const Texel paint = Premultiplied({Vec3(color), color.a * FogShare(position)}, blend);
        quad[i] = {toClip * Vec4(position, 1), PointIn(raster.uv, uv), paint};
        shows |= paint != Texel{};
        opaque &= paint[3] == 255;
    }
    if (!shows || IsOutside(quad, scissor.value_or(kWholeView))) return;
    device->Add({raster.texture, !opaque, space == PaintSpace::World, scissor}, quad);
}

void Painter::Stretch(const Sprite& sprite, const Mat4& pose, const Rect& area, Color color) {
    Vec2 pixels = area.Size() * PixelsPerUnit(pose);
    if (color.a <= 0 || pixels.x == 0 || pixels.y == 0) return;
    // What comes close to the eye is soon gone, and is not worth a raster of more than its native resolution.
    if (space != PaintSpace::Screen) pixels = glm::min(pixels, sprite.Size() * rasters->ScreenScale());
    Stretch(rasters->RasterFor(sprite, pixels), pose, area, kWholeRaster, color);
}

void Painter::Stretch(const Raster& raster, const Mat4& pose, const Rect& area, const Rect& uv, Color color) {
    // Only the inked part is painted. The source may be a mere line, as in the middle of some sliced sprites.
    const Rect inked = Intersection(uv, raster.inked);
    if (inked.Size().x < 0 || inked.Size().y < 0) return;
    const Vec2 cutBefore = inked.min - uv.min;
    const Vec2 cutAfter = uv.max - inked.max;
    const Vec2 unitsPerUv{Ratio(area.Size().x, uv.Size().x), Ratio(area.Size().y, uv.Size().y)};
    const Rect painted{area.min + cutBefore * unitsPerUv, area.max - cutAfter * unitsPerUv};

    const auto corner = [&](float x, float y) {
        return PaintVertex{pose * Vec4(PointIn(painted, {x, y}), 0, 1), PointIn(inked, {x, y}), color};
    };
    Quad(raster, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

const Glyph& Painter::GlyphFor(char32_t character, float pixels, float outlineWidth) {
    if (space != PaintSpace::Screen) pixels = std::min(pixels, kLargestWorldFontSize * rasters->ScreenScale());
    return rasters->GlyphFor(character, pixels, outlineWidth);
}

float Painter::PixelsPerUnit(const Mat4& pose) const {
    if (space == PaintSpace::Screen) {
        return std::max(glm::length(Vec2(pose[0])), glm::length(Vec2(pose[1]))) * rasters->ScreenScale();
    }
    const Vec4 origin = toClip * pose[3];
    const bool inSight = std::max(std::abs(origin.x), std::abs(origin.y)) < origin.w * kViewMargin;
    if (!inSight || FogShare(pose[3]) == 0) return 0;
    const float unit = std::max(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])));
    return unit * std::abs((toClip * Vec4(view.up, 0)).y) / origin.w * targetPixels.y / 2;
}

float Painter::FogShare(Vec3 position) const {
    if (space != PaintSpace::World || view.fogEnd <= view.fogStart) return 1;
    return Clamp01((view.fogEnd - glm::dot(position - view.eye, view.forward)) / (view.fogEnd - view.fogStart));
}

} // namespace platform
