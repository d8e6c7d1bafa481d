#pragma once

#include <optional>

#include "foundation/Game.h"
#include "platform/scene/PerRun.h"

namespace platform {
class UiEventSystem;
} // namespace platform

namespace TavroZumbit {

/// The global input lock. It is one flag, not a count: any unlock ends every lock.
class InputController final : public Component {
public:
    static inline Ref<InputController> Instance;
    static inline PerRun<bool> CanInput{true};

    Ref<UiEventSystem> UIEventSystem;

    void EnableInput() { SwitchInputs(true); }
    /// `holder` is whoever is going to unlock. Should it be destroyed first, as with its scene, the lock lifts by
    /// itself.
    void DisableInput(const Tracked& holder);
    void SwitchInputs(bool value);
    bool IsInputEnable() const { return CanInput; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    std::optional<Ref<const Tracked>> lockHolder;
};

} // namespace TavroZumbit
