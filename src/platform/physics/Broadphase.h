#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Layers.h"
#include "platform/physics/Shape.h"

namespace platform {

/// Finds the numbered boxes that overlap, among layers that meet.
class Broadphase {
public:
    using Pair = std::pair<uint32_t, uint32_t>;

    Broadphase();
    ~Broadphase();

    /// Adds box `id`, or moves it.
    void Place(uint32_t id, int layer, const Bounds& bounds);
    void Remove(uint32_t id);
    /// In no particular order.
    const std::vector<Pair>& FindPairs(const Layers& matrix);

private:
    struct Trees;
    std::unique_ptr<Trees> trees;
    std::vector<Pair> pairs;
};

} // namespace platform
