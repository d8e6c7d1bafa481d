#include "platform/paint/RasterCache.h"

#include <utility>

#include <fmt/format.h>

#include "platform/paint/Font.h"
#include "platform/paint/Preloads.h"
#include "platform/paint/SpriteFiles.h"
#include "platform/scene/FirstLoads.h"

namespace platform {
namespace {

/// A raster is kept in use while it is magnified this little, as by a punch or an overshoot...
constexpr float kMostMagnified = 1.13f;
/// ...or reduced this little, beyond which filtering would skip texels.
constexpr float kMostReduced = 2.01f;
/// Rasterising more texels than this takes long enough to be felt, so any larger raster serves instead.
constexpr float kCostlyTexels = 300 * 300;
/// In reference pixels. Sprites up to this size serve as particles and icons, and are prepared at every smaller size.
constexpr float kLargestReducedArea = 512 * 512;
constexpr float kLongestSpriteSide = 4096;
constexpr float kShortestSpriteSide = 8;
/// Glyphs fall between pixels; drawn from a somewhat larger raster, they stay sharp there.
constexpr float kGlyphOversampling = 1.2f;
constexpr float kSmallestEm = 8;
constexpr float kLargestEm = 256;

/// The first half octave that reaches `ratio`, but for rounding.
int StepOf(float ratio) {
    return int(std::ceil(2 * std::log2(ratio) - 0.02f));
}
float RatioOf(int step) {
    return std::exp2(float(step) / 2);
}
float BoundedScale(const SpriteFile& file, float scale) {
    const float side = std::max(file.size.x, file.size.y);
    return Clamp(scale, kShortestSpriteSide / side, kLongestSpriteSide / side);
}
bool IsCostly(const SpriteFile& file, float scale) {
    return file.size.x * file.size.y * scale * scale > kCostlyTexels;
}
int GlyphStep(float pixels) {
    return StepOf(Clamp(pixels * kGlyphOversampling, kSmallestEm, kLargestEm));
}

} // namespace

void RasterCache::Begin(float scale) {
    screenScale = scale;
    const Preloads asked = std::exchange(Use<Preloads>(), {});
    for (const std::string& name : asked.sprites) Order({name});
    for (const std::string& name : asked.tiles) TileFor({name});
    for (const auto& [characters, outlineWidth, largest] : asked.glyphs) {
        for (int step = GlyphStep(0); step <= GlyphStep(largest * scale); ++step) {
            for (const char32_t character : DecodeUtf8(characters)) {
                for (const float width : {0.0f, outlineWidth}) {
                    GlyphFor(character, RatioOf(step) / kGlyphOversampling, width);
                }
            }
        }
    }
    Keep(workshop.TakeFinished());
    if (!asked.awaitsSprites) return;
    for (const std::string& name : workshop.Outstanding()) Keep(workshop.Take(name));
}

void RasterCache::Order(const Sprite& sprite) {
    const SpriteFile& file = Use<SpriteFiles>().Get(sprite);
    const float largest = BoundedScale(file, screenScale);
    if (largest <= ordered[sprite.name] * kMostMagnified) return;
    ordered[sprite.name] = largest;

    std::vector<float> scales{largest};
    if (file.size.x * file.size.y <= kLargestReducedArea) {
        while (BoundedScale(file, scales.back() / 2) < scales.back()) {
            scales.push_back(BoundedScale(file, scales.back() / 2));
        }
    }
    workshop.Order(sprite.name, file, scales);
}

void RasterCache::Keep(const std::vector<RasterWorkshop::Piece>& pieces) {
    for (const auto& [name, scale, bitmap] : pieces) sprites[name][scale] = atlas.Add(bitmap);
}

const Raster& RasterCache::RasterFor(const Sprite& sprite, float scale) {
    if (!sprite) return plain;
    const SpriteFile& file = Use<SpriteFiles>().Get(sprite);
    scale = BoundedScale(file, scale);
    Keep(workshop.Take(sprite.name));

    std::map<float, Raster>& byScale = sprites[sprite.name];
    if (const auto near = byScale.lower_bound(scale / kMostMagnified); near != byScale.end()) {
        if (IsCostly(file, scale) || near->first <= scale * kMostReduced) return near->second;
    }
    NoteFirstLoad("sprite", sprite.name);
    const float made = BoundedScale(file, screenScale * RatioOf(StepOf(scale / screenScale)));
    return byScale[made] = atlas.Add(file.Rasterise(made));
}

const Raster& RasterCache::RasterFor(const Sprite& sprite, Vec2 pixels) {
    if (!sprite) return plain;
    const Vec2 scale = glm::abs(pixels) / sprite.Size();
    // A sprite pulled far out of shape, such as a gradient strip, has no detail along its stretch.
    return RasterFor(sprite, std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y)));
}

const Raster& RasterCache::TileFor(const Sprite& sprite) {
    if (!sprite) return plain;
    if (const auto found = tiles.find(sprite.name); found != tiles.end()) return found->second;
    NoteFirstLoad("tile", sprite.name);
    return tiles[sprite.name] = atlas.AddAlone(Use<SpriteFiles>().Get(sprite).Rasterise(1), true);
}

const Glyph& RasterCache::GlyphFor(char32_t character, float pixels, float outlineWidth) {
    const int step = GlyphStep(pixels);
    const std::tuple key{character, step, outlineWidth};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const float em = RatioOf(step);
    NoteFirstLoad("glyph", fmt::format("U+{:04X} at {:.0f} pixels", uint32_t(character), em));
    const auto [bitmap, corner] = Use<Font>().Rasterise(character, em, outlineWidth);
    return glyphs[key] = {atlas.Add(bitmap), {Vec2(corner) / em, Vec2(corner + bitmap.size) / em}};
}

} // namespace platform
