/*
 * Keeps an agent's destination and latest way, and lists it with Navigation while enabled. A new
 * destination is only marked as pending, and the old way stays in place until Navigation plans
 * again.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/Navigation.h"
#include "platform/scene/Engine.h"

namespace platform {

void NavAgent::SetDestination(Vec3 point) {
    destination = point;
    pathPending = true;
}

void NavAgent::ResetPath() {
    destination.reset();
    pathPending = false;
    path.corners.clear();
}

float NavAgent::RemainingDistance() const {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

void NavAgent::OnEnable() {
    Use<Navigation>().Add(*this);
}

void NavAgent::OnDisable() {
    Use<Navigation>().Remove(*this);
    ResetPath();
}

} // namespace platform
