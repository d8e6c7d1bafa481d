#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The switch of all pointer events: they flow while it exists and is enabled. Disabling it cancels the press under
/// way. Where there are several, the oldest counts.
class UiEventSystem final : public Component {
private:
    void OnCreate() override;
    void OnDisable() override;
};

} // namespace platform
