/*
 * Finds kerning straight from the bytes of the GPOS table. The constructor walks the lookups once
 * and keeps the offsets of the pair subtables; Between asks these in turn through Adjustment,
 * which finds the left glyph by CoverageIndex and, in subtables by class, places both glyphs by
 * ClassOf. Places are byte offsets into the table, and reads beyond its end give 0, so an empty
 * table yields no subtables.
 */
#include "platform/paint/Kerning.h"

#include <bit>

namespace platform {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// The bit of a value format that says a record has a horizontal advance.
constexpr unsigned kHasAdvance = 4;
constexpr size_t kRangeBytes = 6;

size_t RecordBytes(unsigned valueFormat) {
    return 2 * size_t(std::popcount(valueFormat));
}

} // namespace

Kerning::Kerning(std::vector<uint8_t> gpos) : table(std::move(gpos)) {
    const size_t lookups = Follow(0, 8);
    for (size_t i = 0; i < Word(lookups); ++i) {
        const size_t lookup = Follow(lookups, 2 + 2 * i);
        for (size_t j = 0; j < Word(lookup + 4); ++j) {
            const size_t subtable = Follow(lookup, 6 + 2 * j);
            if (Word(lookup) == kPairLookup) {
                subtables.push_back(subtable);
            } else if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
                // An extension holds a 32-bit offset from its own start, high word first: words 1
                // and 0x20 give 0x10020.
                subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
            }
        }
    }
}

int Kerning::Between(unsigned left, unsigned right) const {
    for (const size_t subtable : subtables) {
        // The first subtable that answers wins, even with 0, so the order of the list matters.
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    }
    return 0;
}

std::optional<unsigned> Kerning::CoverageIndex(size_t coverage, unsigned glyph) const {
    const bool listsGlyphs = Word(coverage) == 1;
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        const size_t range = coverage + 4 + kRangeBytes * i;
        if (listsGlyphs) {
            if (Word(coverage + 4 + 2 * i) == glyph) return i;
        } else if (glyph >= Word(range) && glyph <= Word(range + 2)) {
            // A range numbers its glyphs on from a stored index: if 10 to 20 starts at 5, glyph 12
            // has index 7.
            return Word(range + 4) + glyph - Word(range);
        }
    }
    return {};
}

unsigned Kerning::ClassOf(size_t classes, unsigned glyph) const {
    if (Word(classes) == 1) {
        // For a glyph below the first one this wraps to a huge number, so one comparison rejects
        // both ends.
        const unsigned index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (unsigned i = 0; i < Word(classes + 2); ++i) {
        const size_t range = classes + 4 + kRangeBytes * i;
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
    }
    return 0;
}

std::optional<int> Kerning::Adjustment(size_t subtable, unsigned left, unsigned right) const {
    const auto index = CoverageIndex(Follow(subtable, 2), left);
    const unsigned leftFormat = Word(subtable + 4);
    if (!index || !(leftFormat & kHasAdvance)) return {};
    const size_t valueBytes = RecordBytes(leftFormat) + RecordBytes(Word(subtable + 6));
    const auto advance = [&](size_t value) {
        // Fields lie in the order of their bits, so those of the two lower bits come first: format
        // 5 puts the advance 2 bytes in. The cast restores the sign: 0xFFCE is -50.
        return int16_t(Word(value + RecordBytes(leftFormat & (kHasAdvance - 1))));
    };

    if (const bool byClass = Word(subtable) == 2; byClass) {
        const size_t row = ClassOf(Follow(subtable, 8), left);
        const size_t column = ClassOf(Follow(subtable, 10), right);
        // Once the left glyph is covered this always answers, as unlisted glyphs have class 0, and
        // later subtables are not asked.
        return advance(subtable + 16 + (row * Word(subtable + 14) + column) * valueBytes);
    }
    const size_t pairs = Follow(subtable, 10 + 2 * *index);
    for (size_t i = 0; i < Word(pairs); ++i) {
        const size_t pair = pairs + 2 + i * (2 + valueBytes);
        if (Word(pair) == right) return advance(pair + 2);
    }
    return {};
}

} // namespace platform
