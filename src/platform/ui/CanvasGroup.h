#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Fades its object and everything below it as one.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool takesHits = true; ///< When cleared, taps pass through the whole group.
};

} // namespace platform
