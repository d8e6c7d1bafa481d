/*
 * Finds layers by name and rebuilds the matrix of layers that meet.
 */
#include "platform/physics/Layers.h"

#include <algorithm>

namespace platform {

int Layers::Find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    return name.empty() || found == names.end() ? -1 : int(found - names.begin());
}

void Layers::MeetOnly(std::initializer_list<Pair> pairs) {
    met.fill(0);
    for (const auto& [first, second] : pairs) {
        // Set both ways, since MetBy reads a single row.
        met.at(first) |= MaskOf(second);
        met.at(second) |= MaskOf(first);
    }
}

} // namespace platform
