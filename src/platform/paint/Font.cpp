/*
 * Measures and draws characters through FreeType, with a heavy face first and a symbols face for
 * what it lacks. Advances, kerns and the cap height are in ems, so they hold for all sizes, and
 * the first two are remembered once asked for. Rasterise works in pixels and redraws on each call,
 * growing the shape when an outline is wanted. The faces keep the size and glyph loaded last, so
 * calls on one font must not overlap.
 */
#include "platform/paint/Font.h"

#include <bit>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "platform/core/Failure.h"
#include "platform/core/Math.h"
#include "platform/core/Paths.h"
#include "platform/paint/Kerning.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// FreeType counts sizes in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// The face's own space, in ems, is so narrow that heavy outlines would close it.
constexpr float kExtraSpace = 0.08f;

/// The face's zero has a dot in it, and reads as an 8 when it is small or outlined. Its O is the same shape without.
char32_t Drawn(char32_t character) {
    return character == '0' ? 'O' : character;
}

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) Fail("FreeType did not start");
    return {library, FT_Done_FreeType};
}

/// The face belongs to the library.
FT_Face OpenFace(const Library& library, std::string_view file) {
    const std::string path = AssetPath(file);
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face)) Fail(path + ": cannot read this font");
    return face;
}

std::vector<uint8_t> PositioningTable(FT_Face face) {
    FT_ULong length = 0;
    // Without a buffer this call only asks for the length. A face without the table gives an empty
    // one.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length)) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length);
    return table;
}

// The result lies in the face's glyph slot and holds only until the next character is loaded. Its
// values are in font units, whatever pixel size is set.
const FT_Glyph_Metrics& UnscaledMetrics(FT_Face face, char32_t character) {
    FT_Load_Char(face, Drawn(character), FT_LOAD_NO_SCALE);
    return face->glyph->metrics;
}

Texel White(float coverage) {
    // Colour is already multiplied by alpha, so white at half coverage is 128 in all four
    // channels.
    const auto level = uint8_t(std::lround(Clamp01(coverage) * 255));
    return {level, level, level, level};
}

/// Grows a shape by stamping a disc on every texel of its edge, which unlike a stroked path leaves no pinholes where
/// the outline closes over a small counter. The shape needs a clear margin wider than `radius`.
Bitmap Grown(const Bitmap& shape, float radius) {
    const int reach = int(std::ceil(radius));
    std::vector<float> disc;
    for (int y = -reach; y <= reach; ++y) {
        // Each entry is the coverage that a stamp adds at that distance. For a radius of 1.5 it is
        // 1.5 at the centre, 0.5 one texel away and -0.5 two away.
        for (int x = -reach; x <= reach; ++x) disc.push_back(radius - glm::length(Vec2(x, y)));
    }

    const auto alpha = [&shape](int x, int y) { return shape.At(x, y)[3]; };
    std::vector<float> coverage(shape.texels.size());
    // Stamps reach this far to each side, so staying clear of the border keeps them inside the
    // bitmap.
    for (int y = reach; y < shape.size.y - reach; ++y) {
        for (int x = reach; x < shape.size.x - reach; ++x) {
            if (alpha(x, y) == 0) continue;
            // An inner texel is full already, and its neighbours towards the edge do the growing,
            // so it needs no stamp.
            if (alpha(x - 1, y) && alpha(x + 1, y) && alpha(x, y - 1) && alpha(x, y + 1) && alpha(x, y) == 255) {
                coverage[y * shape.size.x + x] = 1;
                continue;
            }
            const float own = alpha(x, y) / 255.0f;
            const float* stamp = disc.data();
            for (int row = y - reach; row <= y + reach; ++row) {
                float* covered = &coverage[row * shape.size.x + x];
                // The largest value wins, since a sum would thicken places where stamps overlap.
                // With radius 1.5 a full edge texel gives 1 - 0.5 = 0.5 two texels away. White
                // cuts off what exceeds 1.
                for (int i = -reach; i <= reach; ++i) covered[i] = std::max(covered[i], own + *stamp++);
            }
        }
    }
    Bitmap grown(shape.size);
    std::ranges::transform(coverage, grown.texels.begin(), White);
    return grown;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = uint8_t(text[at++]);
        // The leading ones give the sequence's length: none for ASCII, two to four for a longer
        // character, exactly one for a stray continuation byte.
        const int length = std::countl_one(lead);
        // Keeps the lead's payload bits. For E2 82 AC the length is 3 and the payload 2; the next
        // bytes make it 0x82 and then 0x20AC, the euro sign.
        char32_t character = lead & (0x7F >> length);
        int missing = std::max(length - 1, 0);
        // A byte that does not continue the character is left for the next round, so a broken
        // sequence does not swallow what follows.
        for (; missing > 0 && at < text.size() && std::countl_one(uint8_t(text[at])) == 1; --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return characters;
}

struct Font::Faces {
    FT_Face For(char32_t character) {
        if (FT_Get_Char_Index(heavy, character)) return heavy;
        // Opened only when a character first needs it, and used without checking that it has the
        // character.
        if (!symbols) symbols = OpenFace(library, "fonts/symbols.ttf");
        return symbols;
    }

    // Members are set up in this order: the faces need the library, and the kerning and cap height
    // need the heavy face.
    Library library = OpenLibrary();
    FT_Face heavy = OpenFace(library, "fonts/heavy.otf");
    FT_Face symbols = nullptr;
    Kerning kerning{PositioningTable(heavy)};
    float capHeight = float(UnscaledMetrics(heavy, 'H').horiBearingY) / heavy->units_per_EM;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kerns;
};

Font::Font() : faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::CapHeight() const {
    return faces->capHeight;
}

float Font::Advance(char32_t character) const {
    // One look-up both finds the entry and makes room for a new one.
    const auto [entry, isNew] = faces->advances.try_emplace(character);
    if (isNew) {
        const FT_Face face = faces->For(character);
        entry->second = float(UnscaledMetrics(face, character).horiAdvance) / face->units_per_EM;
        if (character == ' ') entry->second += kExtraSpace;
    }
    return entry->second;
}

float Font::Kern(char32_t left, char32_t right) const {
    // The left character fills the upper 32 bits and the right the lower, so AV and VA have
    // separate entries.
    const auto [entry, isNew] = faces->kerns.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        const FT_Face face = faces->heavy;
        const int units = faces->kerning.Between(FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right));
        entry->second = float(units) / face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, float pixels, float outlineWidth) const {
    const FT_Face face = faces->For(character);
    // At FreeType's default of 72 dots per inch a point is a pixel, so 20 pixels are passed as
    // 1280. The face keeps its last size, so it is set on every call.
    FT_Set_Char_Size(face, 0, std::lround(pixels * kSubpixels), 0, 0);
    if (FT_Load_Char(face, Drawn(character), FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        Fail("the font has a broken glyph for character " + std::to_string(character));
    }
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const glm::ivec2 size(drawn.width, drawn.rows);
    const float radius = outlineWidth * pixels;
    // Wider than the radius, as Grown requires, and one texel even without an outline. An outline
    // of 0.05 em at 30 pixels gives a radius of 1.5 and a margin of 3.
    const int margin = int(std::ceil(radius)) + 1;

    Bitmap shape(size + 2 * margin);
    for (int y = 0; y < size.y; ++y) {
        // Rows are taken from last to first, because FreeType's bitmap starts at the top and ours
        // at the bottom. The pitch is the distance between rows in bytes, which may differ from
        // the width.
        const uint8_t* row = drawn.buffer + (size.y - 1 - y) * drawn.pitch;
        for (int x = 0; x < size.x; ++x) shape.At(margin + x, margin + y).fill(row[x]);
    }
    // The lower left corner relative to the pen on the baseline. A glyph 14 rows high with its top
    // at 14 and a margin of 3 starts at -3.
    const glm::ivec2 corner = glm::ivec2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y) - margin;
    return {radius > 0 ? Grown(shape, radius) : std::move(shape), corner};
}

} // namespace platform
