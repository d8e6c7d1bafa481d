/*
 * Reads, copies and saves pixels of four bytes each. Offset turns a position into a byte index for
 * the others without checking it, so Pixel clamps first and Paste relies on its caller.
 */
#include "platform/render/Picture.h"

#include <filesystem>

#include <SDL_image.h>

#include "platform/core/Failure.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

constexpr int kPixelBytes = 4;

size_t Offset(const Picture& picture, glm::ivec2 at) {
    // In a picture 10 wide, the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    return size_t(at.y * picture.size.x + at.x) * kPixelBytes;
}

} // namespace

Color Picture::Pixel(int x, int y) const {
    const uint8_t* pixel = &rgba[Offset(*this, glm::clamp({x, y}, glm::ivec2(0), size - 1))];
    return Color(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

Color Picture::At(Vec2 screenPoint) const {
    const glm::ivec2 at = screenPoint / kReferenceScreen * Vec2(size);
    return Pixel(at.x, at.y);
}

void Picture::Paste(const Picture& source, glm::ivec2 from, PixelSize extent, glm::ivec2 to) {
    for (glm::ivec2 row; row.y < extent.y; ++row.y) {
        std::copy_n(&source.rgba[Offset(source, from + row)], extent.x * kPixelBytes, &rgba[Offset(*this, to + row)]);
    }
}

void Picture::SavePng(const std::string& path) const {
    Picture topDown(size);
    // A PNG starts with its top row, so the rows are turned over: with a height of 3, row 0 goes
    // to row 2.
    for (int y = 0; y < size.y; ++y) topDown.Paste(*this, {0, y}, {size.x, 1}, {0, size.y - 1 - y});

    std::error_code reportedBySaving;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);
    // The surface borrows the bytes of topDown, which must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.rgba.data(), size.x, size.y, 8 * kPixelBytes, size.x * kPixelBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail(path + ": " + SDL_GetError());
}

} // namespace platform
