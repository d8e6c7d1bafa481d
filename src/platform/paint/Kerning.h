#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// The pair adjustments of an OpenType face's GPOS table, which FreeType hands over but does not read.
class Kerning {
public:
    /// An empty table kerns nothing.
    explicit Kerning(std::vector<uint8_t> gpos = {});

    /// What to add to the advance of the glyph `left` when `right` follows it, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    /// The big-endian 16 bits at an offset of the table; 0 beyond its end.
    unsigned Word(size_t at) const { return at + 1 < table.size() ? table[at] << 8 | table[at + 1] : 0; }
    /// Follows the offset that is stored `field` bytes into the structure at `base`.
    size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }

    std::optional<unsigned> CoverageIndex(size_t coverage, unsigned glyph) const;
    unsigned ClassOf(size_t classes, unsigned glyph) const;
    std::optional<int> Adjustment(size_t subtable, unsigned left, unsigned right) const;

    std::vector<uint8_t> table;
    std::vector<size_t> subtables; ///< Offsets of those that adjust pairs, in order of precedence.
};

} // namespace platform
