#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

constexpr int kLayerCount = 32;

/// A set of layers: bit n stands for layer n.
using LayerMask = uint32_t;
constexpr LayerMask kEveryLayer = ~LayerMask{0};

/// The mask of the given layers, as numbers or enumerators.
template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return (LayerMask{0} | ... | (LayerMask{1} << int(layers)));
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask & MaskOf(layer)) != 0;
}

/// The run's layers: their names, and the matrix that says which of them have contacts with which.
class Layers {
public:
    /// At first every layer meets every other, and itself.
    Layers() { met.fill(kEveryLayer); }

    void SetName(int layer, std::string name) { names.at(layer) = std::move(name); }
    /// The layer of that name; -1 when there is none.
    int Find(std::string_view name) const;

    /// Two layers, which may be the same one.
    struct Pair {
        Pair(auto first, auto second) : first(int(first)), second(int(second)) {}
        int first;
        int second;
    };
    /// Replaces the matrix: these pairs have contacts, and no others. Rays and overlaps ignore the matrix.
    void MeetOnly(std::initializer_list<Pair> pairs);
    LayerMask MetBy(int layer) const { return met.at(layer); }

private:
    std::array<std::string, kLayerCount> names;
    std::array<LayerMask, kLayerCount> met;
};

} // namespace platform
