#pragma once

#include <vector>

#include "platform/core/Bounds.h"
#include "platform/physics/Layers.h"

namespace platform {

/// Finds the numbered boxes that overlap, among layers that meet. The world is a road and nearly all on it moves, so
/// the boxes are dealt into slices along z afresh on each step: that is cheaper than keeping a tree up to date, and
/// its cost grows no faster than the road.
class Broadphase {
public:
    using Pair = std::pair<uint32_t, uint32_t>;

    void Clear();
    /// Pairs the box with those added before it on the layers `meets`.
    void Add(uint32_t id, const Bounds& bounds, int layer, LayerMask meets);
    /// Each pair once.
    const std::vector<Pair>& Pairs() const { return pairs; }

private:
    /// Further down the road the same slices serve again.
    static constexpr int kSliceCount = 256;

    struct Box {
        Bounds bounds;
        uint32_t id;
        uint32_t firstSlice;
    };

    struct Slice {
        LayerMask occupied = 0; ///< The lists of other layers are left over from earlier steps.
        std::array<std::vector<Box>, kLayerCount> byLayer;
    };

    std::vector<Slice> slices{kSliceCount};
    std::vector<Pair> pairs;
};

} // namespace platform
