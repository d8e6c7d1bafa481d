/*
 * Sorts boxes into slices 4 units long along z and tests each new box against those already in its
 * slices. Slice numbers wrap round, so boxes far apart can share a slice; the exact bounds test
 * separates them. Clear must come before the first Add of a step.
 */
#include "platform/physics/Broadphase.h"

#include <bit>

namespace platform {
namespace {

constexpr float kSliceLength = 4;
constexpr float kFarthest = 1e8f;

int SliceNumber(float z) {
    // Casting NaN or a huge float to int is undefined, so such positions go to slice 0.
    return std::abs(z) < kFarthest ? int(std::floor(z / kSliceLength)) : 0;
}

} // namespace

void Broadphase::Clear() {
    for (Slice& slice : slices) slice.occupied = 0;
    pairs.clear();
}

void Broadphase::Add(uint32_t id, const Bounds& bounds, int layer, LayerMask meets) {
    const int first = SliceNumber(bounds.min.z);
    // One full lap at most, or a long box would come back to a slice that already holds it.
    const int last = std::min(SliceNumber(bounds.max.z), first + kSliceCount - 1);
    const Box box{bounds, id, uint32_t(first) % kSliceCount};
    for (int number = first; number <= last; ++number) {
        const uint32_t index = uint32_t(number) % kSliceCount;
        Slice& slice = slices[index];
        for (LayerMask left = slice.occupied & meets; left != 0; left &= left - 1) {
            for (const Box& other : slice.byLayer[std::countr_zero(left)]) {
                if (!bounds.Overlaps(other.bounds)) continue;
                // Of the slices that two boxes share, only the one in which their overlap begins reports it.
                const Box& later = other.bounds.min.z > bounds.min.z ? other : box;
                // Boxes over z 1 to 9 and 5 to 11 share slices 1 and 2; the later one starts in
                // slice 1, so only that slice reports them.
                if (later.firstSlice == index) pairs.emplace_back(other.id, id);
            }
        }
        if (!HasLayer(slice.occupied, layer)) slice.byLayer[layer].clear();
        slice.occupied |= MaskOf(layer);
        slice.byLayer[layer].push_back(box);
    }
}

} // namespace platform
