#pragma once

#include <map>
#include <unordered_map>

#include "platform/paint/Atlas.h"
#include "platform/paint/RasterWorkshop.h"

namespace platform {

struct Glyph {
    Raster raster;
    Rect area; ///< In ems from the pen.
};

/// Sprites and glyphs, rasterised at about the size at which they are painted. Sizes go in half octaves, so that
/// something that grows or shrinks needs only a few.
class RasterCache {
public:
    explicit RasterCache(PaintDevice& device) : atlas(device) {}

    /// Starts a frame with `scale` pixels of the target to the reference pixel, and prepares what was asked for.
    void Begin(float scale);
    float ScreenScale() const { return screenScale; }

    /// For painting at `scale` pixels of the target to a pixel of the sprite's native size.
    const Raster& RasterFor(const Sprite& sprite, float scale);
    /// For painting over `pixels` of the target.
    const Raster& RasterFor(const Sprite& sprite, Vec2 pixels);
    /// At the native size, on a texture that repeats.
    const Raster& TileFor(const Sprite& sprite);
    /// For painting with an em of `pixels`.
    const Glyph& GlyphFor(char32_t character, float pixels, float outlineWidth);

private:
    void Order(const Sprite& sprite);
    void Keep(const std::vector<RasterWorkshop::Piece>& pieces);

    Atlas atlas;
    RasterWorkshop workshop;
    std::unordered_map<std::string, float> ordered; ///< The largest scale, by name.
    float screenScale = 1;
    const Raster plain;
    std::unordered_map<std::string, std::map<float, Raster>> sprites; ///< By name, then by scale.
    std::unordered_map<std::string, Raster> tiles;
    std::map<std::tuple<char32_t, int, float>, Glyph> glyphs; ///< By character, size step and outline.
};

} // namespace platform
