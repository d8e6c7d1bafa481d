/*
 * Takes the router's `eventSystem` place if it is empty, and sets `wasLocked` when the holder of
 * that place is disabled.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/ui/PointerRouter.h"

namespace platform {

void UiEventSystem::OnCreate() {
    auto& router = Use<PointerRouter>();
    if (!router.eventSystem) router.eventSystem = this;
}

void UiEventSystem::OnDisable() {
    auto& router = Use<PointerRouter>();
    if (router.eventSystem.Get() == this) router.wasLocked = true;
}

} // namespace platform
