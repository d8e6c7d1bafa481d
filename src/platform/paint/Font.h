#pragma once

#include <memory>
#include <string>

#include "platform/paint/Bitmap.h"

namespace platform {

/// Broken bytes become the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// A white glyph with a clear margin.
struct GlyphBitmap {
    Bitmap bitmap;
    glm::ivec2 corner; ///< Its lower left, in pixels from the pen on the baseline.
};

/// The game's heavy face, with a face of symbols for the characters that it lacks. Lengths are in ems.
class Font {
public:
    Font();
    ~Font();

    float CapHeight() const;
    float Advance(char32_t character) const;
    float Kern(char32_t left, char32_t right) const;

    /// The glyph with an em of `pixels`, grown on every side by `outlineWidth`.
    GlyphBitmap Rasterise(char32_t character, float pixels, float outlineWidth) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

} // namespace platform
