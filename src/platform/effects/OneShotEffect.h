#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Destroys its object when the particle systems on and below it have had the time to run out, drawn or not.
class OneShotEffect final : public Component {
    void OnCreate() override;
};

} // namespace platform
