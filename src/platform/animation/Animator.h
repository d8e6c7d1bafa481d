#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

/// A state machine that plays clips in game time: those of the MeshRenderer on its object, or property clips.
/// States and events advance every frame; a model's pose is only worked out when it is needed.
///
///     body.Add<MeshRenderer>(Model{"robot_small"});
///     auto& animator = body.Add<Animator>();
///     animator.Loop("idle");                    // The first state is the one it starts in.
///     animator.Loop("walk").Speed(1.5f);
///     animator.Once("throw").Then("idle");
///     animator.Once("die");
///     animator.GoTo("die").When("isDie", true);
///     animator.GoTo("walk").When("EnemyState", 1);
///     animator.GoTo("idle").When("EnemyState", 0);
///
/// The first transition that holds wins, and goes on shutting out the later ones while it holds: the dead stay dead.
/// Deactivating the object puts it back in its first state; disabling the component only holds it still.
class Animator final : public Poser {
public:
    /// The id that stands for a parameter's name.
    static constexpr int Id(std::string_view name) { return ParameterId(name).id; }

    float speed = 1;
    /// The share of a round, 0 to 1, at which its loops begin, so that a crowd does not march in step.
    float loopOffset = 0;

    // Set-up. What these return is good until the next of them is called.

    /// A state that repeats the model's clip of the same name.
    AnimatorState& Loop(std::string clip);
    /// A state that plays the model's clip of the same name and holds its last pose.
    AnimatorState& Once(std::string clip);
    AnimatorState& Loop(std::string name, PropertyClip clip);
    AnimatorState& Once(std::string name, PropertyClip clip);
    /// A looping state that mixes clips, in step with each other, by how near the parameters are to their points.
    AnimatorState& Blend(std::string name, ParameterId x, ParameterId y, const std::vector<BlendPoint>& points);
    /// A state that moves nothing: a model stands at rest.
    AnimatorState& Rest(std::string name);
    AnimatorTransition& GoTo(std::string state);

    // Parameters. One that was never set is 0.

    float GetFloat(ParameterId parameter) const;
    int GetInteger(ParameterId parameter) const { return int(GetFloat(parameter)); }
    bool GetBool(ParameterId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(ParameterId parameter, float value);
    /// Eases toward `value` for `seconds`; about two thirds of the way take `dampSeconds`.
    void SetFloat(ParameterId parameter, float value, float dampSeconds, float seconds);
    void SetInteger(ParameterId parameter, int value) { SetFloat(parameter, float(value)); }
    void SetBool(ParameterId parameter, bool value) { SetFloat(parameter, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(ParameterId parameter) { SetFloat(parameter, 1); }

    /// Cuts to that state, `progress` (0 to 1) of the way through it.
    void Play(std::string_view state, float progress = 0);
    /// The state that is playing or being faded to; empty if it has none.
    std::string_view StateName() const;

private:
    friend class Animators;

    struct Parameter {
        ParameterId id;
        float value;
    };
    struct Playback {
        size_t state = 0;
        float progress = 0; ///< 0 to 1.
        bool ended = false;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Apply(Pose& pose) const override;
    bool Moves(int node) const override;

    AnimatorState& AddState(std::string name, bool loops);
    void AddClip(AnimatorState& state, std::string_view clip, Vec2 at = {});
    size_t StateIndex(std::string_view name) const;

    void Advance(float seconds);
    void TakeTransition();
    bool Holds(const AnimatorTransition& transition) const;
    void Enter(size_t state, float fadeSeconds);
    void FinishRound();
    /// Says whether the clip came to its end.
    bool Progress(Playback& playback, float seconds) const;
    float Length(const AnimatorState& state) const;
    /// Calls `visit` with each clip that plays in `state` and its weight; the weights add up to 1.
    template <class Visit>
    void ForEachClip(const AnimatorState& state, const Visit& visit) const;
    /// `mixed` is the share that `pose` already holds.
    void MixInto(Pose& pose, const Playback& playback, float share, float& mixed) const;
    void ApplyProperties() const;

    Playback current;
    Playback fading;
    float fadeLeft = 0;     ///< The share that `fading` still has in the pose.
    float fadeRate = 0;     ///< Shares a second.
    bool mayTransit = true; ///< A parameter or the state has changed since the transitions were last tried.
    Ref<MeshRenderer> renderer;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<Parameter> parameters;
};

} // namespace platform
