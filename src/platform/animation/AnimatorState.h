#pragma once
// The pieces of an animator's set-up, as a builder sees them.

#include <optional>
#include <string>

#include "platform/animation/PropertyClip.h"

namespace platform {

struct ModelClip;

/// An animator parameter, by its name or by the id of that name.
struct ParameterId {
    constexpr ParameterId(int id = 0) : id(id) {}
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) : id(0) {
        uint32_t hash = 2166136261u; // FNV-1a.
        for (const char letter : name) hash = (hash ^ uint8_t(letter)) * 16777619u;
        id = int(hash);
    }
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    bool operator==(const ParameterId&) const = default;

    int id;
};

/// A clip of a blend, and the values of the two parameters at which it plays alone.
struct BlendPoint {
    std::string_view clip;
    Vec2 at;
};

class AnimatorState {
public:
    /// Plays it that many times as fast.
    AnimatorState& Speed(float factor);
    /// Goes on to `state` when the clip has ended.
    AnimatorState& Then(std::string state);
    /// Runs `action` when a transition leads into it.
    AnimatorState& OnStart(Action action);
    /// Runs `action` when the clip has ended, and each time round for a loop.
    AnimatorState& OnEnd(Action action);

private:
    friend class Animator;

    struct Source {
        const ModelClip* clip;
        Vec2 at;
    };

    bool loops = false;
    float speed = 1;
    float seconds = 0;           ///< Of a state with one clip.
    std::vector<Source> sources; ///< More than one for a blend; none for a property clip.
    ParameterId blendX, blendY;
    std::optional<PropertyClip> properties;
    std::string name;
    std::string next;
    Action onStart;
    Action onEnd;
};

/// A way into a state, out of any other. It is taken when all of its conditions hold.
class AnimatorTransition {
public:
    /// While an int or bool parameter has that value.
    AnimatorTransition& When(ParameterId parameter, int value);
    /// When the trigger is set, which uses it up. This also restarts the state that is playing.
    AnimatorTransition& OnTrigger(ParameterId trigger);
    /// The length of the cross-fade.
    AnimatorTransition& Over(float seconds);

    static constexpr float kUsualFadeSeconds = 0.12f;

private:
    friend class Animator;

    struct Condition {
        ParameterId parameter;
        int value;
    };

    std::string to;
    std::vector<Condition> conditions;
    std::optional<ParameterId> trigger;
    float fadeSeconds = kUsualFadeSeconds;
};

} // namespace platform
