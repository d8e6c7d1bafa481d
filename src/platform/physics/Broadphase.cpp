#include "platform/physics/Broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace platform {

struct Broadphase::Trees {
    btDbvt byLayer[kLayerCount];
    struct Leaf { btDbvtNode* node = nullptr; int layer = 0; };
    std::vector<Leaf> leaves;
};

Broadphase::Broadphase() : trees(std::make_unique<Trees>()) {}
Broadphase::~Broadphase() = default;

void Broadphase::Place(uint32_t id, int layer, const Bounds& b) {
    if (id >= trees->leaves.size()) trees->leaves.resize(id + 1);
    auto& leaf = trees->leaves[id];
    if (leaf.layer != layer) Remove(id);
    btDbvtVolume volume = btDbvtVolume::FromMM({b.min.x, b.min.y, b.min.z}, {b.max.x, b.max.y, b.max.z});
    if (leaf.node) { trees->byLayer[layer].update(leaf.node, volume, 0.3f); return; }
    leaf = {trees->byLayer[layer].insert(volume, nullptr), layer};
    leaf.node->dataAsInt = int(id);
}

void Broadphase::Remove(uint32_t id) {
    if (id >= trees->leaves.size()) return;
    auto& leaf = trees->leaves[id];
    if (leaf.node) trees->byLayer[leaf.layer].remove(leaf.node);
    leaf.node = nullptr;
}

const std::vector<Broadphase::Pair>& Broadphase::FindPairs(const Layers& matrix) {
    struct Collector : btDbvt::ICollide {
        std::vector<Pair>* pairs;
        void Process(const btDbvtNode* a, const btDbvtNode* b) override { pairs->emplace_back(a->dataAsInt, b->dataAsInt); }
    } collector;
    collector.pairs = &pairs;
    pairs.clear();
    for (int a = 0; a < kLayerCount; ++a) {
        btDbvt& tree = trees->byLayer[a];
        if (tree.empty()) continue;
        tree.optimizeIncremental(1 + tree.m_leaves / 100);
        for (int b = a; b < kLayerCount; ++b) {
            if (matrix.Meet(a, b)) tree.collideTTpersistentStack(tree.m_root, trees->byLayer[b].m_root, collector);
        }
    }
    return pairs;
}

} // namespace platform
