/*
 * Keeps the CanInput flag and the UI event system switched together, and each frame checks whether
 * the holder of a lock still exists.
 */
#include "screens/input/InputController.h"

#include "foundation/objects/Singleton.h"
#include "platform/device/Device.h"
#include "platform/ui/UiEventSystem.h"

namespace TavroZumbit {

void InputController::OnCreate() {
    ClaimInstance(Instance, *this);
}

void InputController::OnFirstFrame() {
    Use<Device>().KeepScreenAwake();
    SwitchInputs(true);
}

void InputController::OnFrame() {
    // A holder that is set but no longer alive can't unlock any more.
    if (lockHolder && !*lockHolder) EnableInput();
}

void InputController::DisableInput(const Tracked& holder) {
    SwitchInputs(false);
    // Must follow SwitchInputs, which clears the holder.
    lockHolder.emplace(holder);
}

void InputController::SwitchInputs(bool value) {
    lockHolder.reset();
    CanInput = value;
    UIEventSystem->SetEnabled(value);
}

} // namespace TavroZumbit
