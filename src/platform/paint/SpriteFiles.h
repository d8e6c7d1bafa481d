#pragma once

#include <unordered_map>

#include "platform/paint/Bitmap.h"
#include "platform/paint/Sprite.h"

namespace platform {

/// One SVG file, with what its root element says.
struct SpriteFile {
    /// Reads the root element of `svg`. `path` is for messages.
    SpriteFile(std::string path, std::string svg);

    /// The picture at `scale` pixels to the reference pixel.
    Bitmap Rasterise(float scale) const;

    std::string path;
    std::string svg;
    Vec2 size;
    Borders slice;
};

/// The sprite files that this run has read.
class SpriteFiles {
public:
    const SpriteFile& Get(const Sprite& sprite);

private:
    std::unordered_map<std::string, SpriteFile> files;
};

} // namespace platform
