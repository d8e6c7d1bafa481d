#pragma once

#include <memory>
#include <vector>

#include "foundation/Game.h"

namespace TavroZumbit {

/// A data asset is loaded once a run and shared by all who name it. Its records never move, so a pointer to one is
/// good for as long as the asset is held.
template <class T>
using Asset = std::shared_ptr<T>;

/// The index of `list` nearest to `index`. An index that comes from the saved state may be anything.
template <class T>
int ClampIndex(const std::vector<T>& list, int index) {
    if (list.empty()) Fail("a list in the game's data is empty");
    return Clamp(index, 0, int(list.size()) - 1);
}

template <class List>
auto& ClampedAt(List& list, int index) {
    return list[ClampIndex(list, index)];
}

} // namespace TavroZumbit
