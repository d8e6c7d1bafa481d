#pragma once

#include "platform/paint/PaintDevice.h"
#include "platform/paint/Rects.h"

namespace platform {

inline const Rect kWholeRaster{{0, 0}, {1, 1}};

/// A bitmap's place in a texture. The default is plain white.
struct Raster {
    PaintDevice::Texture texture = 0;
    Rect uv = kWholeRaster;
    Rect inked = kWholeRaster; ///< The share of it outside which it is clear.
    bool opaque = true;        ///< It can be painted without blending, and that is worth a draw call of its own.
};

/// Packs small bitmaps together on shared textures, so that they are painted in one batch.
class Atlas {
public:
    explicit Atlas(PaintDevice& device) : device(device) {}

    /// A large bitmap gets a texture to itself.
    Raster Add(const Bitmap& bitmap);
    Raster AddAlone(const Bitmap& bitmap, bool repeats);

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        PaintDevice::Texture page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(glm::ivec2 size);

    PaintDevice& device;
    std::vector<Shelf> shelves;
};

} // namespace platform
