#pragma once

#include <array>

#include "kit/Model.h"

namespace art {

/// Tavro's bones, as his clips need them.
struct TavroRig {
    struct Side {
        float sign; ///< -1 on his left, 1 on his right.
        int hand, thigh, shin, brow;
    };

    int hips, chest, pack, head, quiff, eyes, smile, frown, gunMount;
    std::array<int, 3> scarf;
    std::array<Side, 2> sides;
};

/// The mouth that is not in use waits this deep inside the head.
inline constexpr float kHiddenMouthDepth = 0.45f;

/// Where his hands go, from the mount of any of his guns.
inline const Vec3 kLeftGrip{-0.88f, -0.1f, 0.1f};
inline const Vec3 kRightGrip{0, -0.35f, -0.15f};

void AddTavroClips(Model& model, const TavroRig& rig);

} // namespace art
