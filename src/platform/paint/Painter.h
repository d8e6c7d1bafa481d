#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/paint/Sprite.h"

namespace platform {

class PaintDevice;
class RasterCache;
struct Glyph;
struct Raster;

/// In reference pixels. Letters in the world that come closer to the eye than this are magnified.
constexpr float kLargestWorldFontSize = 105;

/// How the world is seen in the frame being painted.
struct PaintView {
    Mat4 worldToClip{1};
    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    /// Paint in the world fades out between these distances in front of the eye; not at all while they are equal.
    float fogStart = 0;
    float fogEnd = 0;
};

enum class PaintSpace {
    World,      ///< Hidden by the depth buffer, which it leaves unchanged, and faded by fog.
    WorldOnTop, ///< World positions, in front of everything drawn so far.
    Screen      ///< Reference pixels from the lower left corner; z is ignored.
};

enum class Blend { Alpha, Additive };

struct PaintVertex {
    Vec3 position;
    Vec2 uv; ///< 0 to 1 across the picture, from its lower left corner.
    Color color = kWhite;
};

/// Four corners in order round the edge. Both faces are painted.
using PaintQuad = std::array<PaintVertex, 4>;

/// Paints blended, textured quads in the order given, in as few draw calls as it can.
/// It needs a current GL context for its whole life.
class Painter {
public:
    Painter();
    ~Painter();

    /// Starts a frame in the current framebuffer and viewport, in world space and without a clip.
    void Begin(const PaintView& view);
    /// Draws what has gathered. Call it at the end, and before any GL drawing of your own. The painter sets all the
    /// state it needs, and leaves blending and the scissor test off, culling off and depth writes on.
    void Flush();
    /// Paints nothing in each way that the world is painted, so that the driver compiles them for the current target.
    void WarmUp();

    const PaintView& View() const { return view; }
    void SetSpace(PaintSpace value);
    /// Paints only inside `area`, in reference pixels.
    void SetClip(const std::optional<Rect>& area);
    /// Whether any of `area`, in reference pixels, is on the screen and inside the clip.
    bool Shows(const Rect& area) const;

    /// Paints with the sprite at no more than its native resolution, which suits particles.
    void Quad(const Sprite& sprite, const PaintQuad& corners, Blend blend = Blend::Alpha);
    /// The same for trails and beams, along which the sprite repeats where `uv` leaves 0..1.
    void TiledQuad(const Sprite& sprite, const PaintQuad& corners, Blend blend = Blend::Alpha);
    void Quad(const Raster& raster, const PaintQuad& corners, Blend blend = Blend::Alpha);

    /// Fills `area` of the x-y plane of `pose` with the sprite, sharp at the size at which it appears.
    void Stretch(const Sprite& sprite, const Mat4& pose, const Rect& area, Color color);
    /// Fills `area` with the part `uv` of a raster.
    void Stretch(const Raster& raster, const Mat4& pose, const Rect& area, const Rect& uv, Color color);

    /// A white glyph, sharp with an em of `pixels` of the target.
    const Glyph& GlyphFor(char32_t character, float pixels, float outlineWidth);

    /// How many pixels of the target one unit of `pose` covers, along the longer of its x and y; 0 if out of sight.
    float PixelsPerUnit(const Mat4& pose) const;
    RasterCache& Rasters() { return *rasters; }

private:
    float FogShare(Vec3 position) const;

    std::unique_ptr<PaintDevice> device;
    std::unique_ptr<RasterCache> rasters;
    PaintView view;
    PaintSpace space = PaintSpace::World;
    Mat4 toClip{1};
    Vec2 targetPixels;
    std::optional<Vec4> scissor; ///< The clip: left, bottom, right and top in clip space.
};

} // namespace platform
