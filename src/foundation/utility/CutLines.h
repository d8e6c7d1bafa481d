#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// Makes `marks`, the division marks of a bar, number `count`. Too many are all made anew; too few are added to.
inline void MatchCutLines(std::vector<Ref<SceneObject>>& marks, int count, const Template& mark, SceneObject& parent) {
    if (std::ssize(marks) > count) {
        for (const Ref<SceneObject>& old : std::exchange(marks, {})) {
            old->SetActive(false); // So that this frame's layout already leaves it out.
            old->Destroy();
        }
    }
    while (std::ssize(marks) < count) marks.emplace_back(mark.Instantiate(parent));
}

} // namespace TavroZumbit
