/*
 * Places bitmaps on textures and returns where they are. Small ones are padded and set side by
 * side on shelves, which are stacked up a shared page; larger ones get their own texture. Space is
 * only handed out and never reclaimed.
 */
#include "platform/paint/Atlas.h"

namespace platform {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 160;
constexpr int kShelfHeightStep = 8;

/// The bitmap with its edge texels repeated all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            // A bitmap 10 wide becomes 12 wide: columns 0 and 1 both take source column 0, columns
            // 10 and 11 both take column 9.
            padded.At(x, y) = bitmap.At(Clamp(x - 1, 0, bitmap.size.x - 1), Clamp(y - 1, 0, bitmap.size.y - 1));
        }
    }
    return padded;
}

Rect InkedShare(const Bitmap& bitmap) {
    glm::ivec2 low = bitmap.size;
    glm::ivec2 high{0};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At(x, y)[3] == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    // Filtering spreads the ink by up to a texel.
    const Vec2 size = bitmap.size;
    // For ink in columns 3 to 5 of 10, low is 3 and high 6, which gives a share from 0.2 to 0.7.
    return Intersection(kWholeRaster, {Vec2(low - 1) / size, Vec2(high + 1) / size});
}

/// Leaves out the outermost texels, which a picture may cover only in part.
bool IsOpaque(const Bitmap& bitmap) {
    for (int y = 1; y < bitmap.size.y - 1; ++y) {
        for (int x = 1; x < bitmap.size.x - 1; ++x) {
            if (bitmap.At(x, y)[3] != 255) return false;
        }
    }
    // With two texels or fewer across, no inner texel was tested.
    return std::min(bitmap.size.x, bitmap.size.y) > 2;
}

} // namespace

Raster Atlas::Add(const Bitmap& bitmap) {
    if (std::max(bitmap.size.x, bitmap.size.y) > kLargestShared) return AddAlone(bitmap, false);

    const Bitmap padded = Padded(bitmap);
    // The reference holds only until another shelf is added, which may move them all.
    Shelf& shelf = ShelfFor(padded.size);
    device.Upload(shelf.page, shelf.next, padded);
    const Vec2 corner = shelf.next + 1;
    shelf.next.x += padded.size.x;
    // Leaves the padding out: the first bitmap on a page, if 10 wide, spans 1/1024 to 11/1024.
    const Rect uv{corner / float(kPageSide), (corner + Vec2(bitmap.size)) / float(kPageSide)};
    return {shelf.page, uv, InkedShare(bitmap), false};
}

Raster Atlas::AddAlone(const Bitmap& bitmap, bool repeats) {
    const PaintDevice::Texture texture = device.CreateTexture(bitmap.size, repeats);
    device.Upload(texture, {0, 0}, bitmap);
    return {texture, kWholeRaster, InkedShare(bitmap), IsOpaque(bitmap)};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    // Rounded up to the step, so that similar heights share shelves: 33 becomes 40.
    const int height = (size.y + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves) {
        // A shelf may be up to half as high again, so 40 accepts shelves from 40 to 60 without
        // wasting much.
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.next.x + size.x <= kPageSide) return shelf;
    }
    // With no shelves yet the page counts as full, so the first call creates one. New shelves go
    // only on the last page.
    const int top = shelves.empty() ? kPageSide : shelves.back().next.y + shelves.back().height;
    if (top + height <= kPageSide) return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, height});
    return shelves.emplace_back(Shelf{device.CreateTexture(glm::ivec2(kPageSide), false), {0, 0}, height});
}

} // namespace platform
