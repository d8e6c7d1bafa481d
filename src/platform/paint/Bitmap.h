#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/ext/vector_int2.hpp>

namespace platform {

/// Red, green and blue, already multiplied by alpha, then alpha.
using Texel = std::array<uint8_t, 4>;

/// Texels on their way to a texture, the bottom row first. It starts clear.
struct Bitmap {
    explicit Bitmap(glm::ivec2 size) : size(size), texels(size_t(size.x) * size_t(size.y)) {}

    Texel& At(int x, int y) { return texels[size_t(y) * size_t(size.x) + size_t(x)]; }
    const Texel& At(int x, int y) const { return texels[size_t(y) * size_t(size.x) + size_t(x)]; }

    glm::ivec2 size;
    std::vector<Texel> texels;
};

} // namespace platform
