/*
 * Keeps the obstacle registered with the navigation while it is enabled, so steps take it into
 * account.
 */
#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/Navigation.h"
#include "platform/scene/Engine.h"

namespace platform {

void NavObstacle::OnEnable() {
    Use<Navigation>().Add(*this);
}

void NavObstacle::OnDisable() {
    Use<Navigation>().Remove(*this);
}

} // namespace platform
