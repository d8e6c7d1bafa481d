#include "platform/ui/Shine.h"

#include "platform/paint/Painter.h"
#include "platform/paint/RasterCache.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

/// The band is made of the corner colours of a grid with this many cells each way.
constexpr int kCells = 16;
/// As a share of the sweep's length.
constexpr float kBandHalfWidth = 0.2f;
/// How much of the sweep runs down the picture rather than across it.
constexpr float kSlant = 0.35f;

} // namespace

void Shine::OnEnable() {
    startTime = GameClock().unscaledNow;
}

// The sprite is added to itself along the band, so the highlight keeps to the sprite's shape.
void Shine::Paint(Painter& painter, const Mat4& toScreen, Color tint) const {
    const auto seconds = float(std::fmod(GameClock().unscaledNow - startTime, sweepSeconds + pauseSeconds));
    if (seconds >= sweepSeconds) return;
    const float band = Lerp(-kBandHalfWidth, 1 + kBandHalfWidth, seconds / sweepSeconds);

    const auto& image = Object().Get<Image>();
    const Rect area = image.SpriteArea();
    const Raster& raster = painter.Rasters().RasterFor(image.sprite, area.Size() * painter.PixelsPerUnit(toScreen));
    const auto corner = [&](int x, int y) {
        const Vec2 uv = Vec2(x, y) / float(kCells);
        const float strength = Clamp01(1 - std::abs(Lerp(uv.x, 1 - uv.y, kSlant) - band) / kBandHalfWidth);
        const Color light{Vec3(tint), tint.a * image.color.a * strength};
        return PaintVertex{toScreen * Vec4(PointIn(area, uv), 0, 1), uv, light};
    };
    for (int y = 0; y < kCells; ++y) {
        for (int x = 0; x < kCells; ++x) {
            painter.Quad(raster, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)},
                         Blend::Additive);
        }
    }
}

} // namespace platform
