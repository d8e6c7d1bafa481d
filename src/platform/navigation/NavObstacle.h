#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

/// An upright box that agents keep out of. It may move and change on every step, and shoves aside whoever is in its
/// way.
class NavObstacle final : public Component {
public:
    Vec3 center; ///< In the object's space, like the size.
    Vec3 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
