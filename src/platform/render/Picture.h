#pragma once

#include <string>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "platform/core/Math.h"

namespace platform {

using PixelSize = glm::ivec2;

/// A picture in memory. Like the screen, it counts from its lower left corner.
struct Picture {
    explicit Picture(PixelSize size) : size(size), rgba(size_t(size.x) * size_t(size.y) * 4) {}

    Color Pixel(int x, int y) const;
    /// The pixel at a point of the reference screen, which the picture is taken to cover.
    Color At(Vec2 screenPoint) const;

    /// Copies the rectangle of `source` that starts at `from` and is `extent` large to `to`. It must fit in both.
    void Paste(const Picture& source, glm::ivec2 from, PixelSize extent, glm::ivec2 to);
    /// Makes the file's folder if need be.
    void SavePng(const std::string& path) const;

    PixelSize size;
    std::vector<uint8_t> rgba;
};

} // namespace platform
