/*
 * Stores the set-up of an animator's states and transitions. The setters return the object they
 * were called on, so calls chain. Conditions add up with each When, while a second OnTrigger, Over
 * or Then replaces what the first one stored.
 */
#include "platform/animation/AnimatorState.h"

namespace platform {

AnimatorState& AnimatorState::Speed(float factor) {
    speed = factor;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

AnimatorState& AnimatorState::OnStart(Action action) {
    onStart = std::move(action);
    return *this;
}

AnimatorState& AnimatorState::OnEnd(Action action) {
    onEnd = std::move(action);
    return *this;
}

AnimatorTransition& AnimatorTransition::When(ParameterId parameter, int value) {
    conditions.push_back({parameter, value});
    return *this;
}

AnimatorTransition& AnimatorTransition::OnTrigger(ParameterId parameter) {
    trigger = parameter;
    return *this;
}

AnimatorTransition& AnimatorTransition::Over(float seconds) {
    fadeSeconds = seconds;
    return *this;
}

} // namespace platform
