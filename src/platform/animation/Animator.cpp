/*
 * Plays named states on an object: model clips, blends of them, property clips or a rest. Once a
 * frame Animators calls Advance, which takes at most one transition, moves the fade and the
 * playbacks on, writes the properties, has the renderer update its nodes and only then handles a
 * finished round. Apply mixes the fading and the current state into a pose. The flag mayTransit
 * spares the search through the transitions while nothing that could change its result has
 * happened.
 */
#include "platform/animation/Animator.h"

#include <fmt/format.h>

#include "platform/render/Pose.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// ForEachClip keeps its weights in an array of this size, so Blend must refuse more.
constexpr size_t kMostBlendPoints = 12;
/// Keeps a clip that lasts a whole number of frames from ending a frame late by a rounding error.
constexpr float kEndSlack = 1e-5f;

NodePose Mix(const NodePose& from, const NodePose& to, float t) {
    // Taking the pose whole at 1 lets the first sample replace whatever the pose held before.
    if (t >= 1) return to;
    return {Lerp(from.position, to.position, t), Nlerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t)};
}

} // namespace

/// Advances the run's animators, oldest first.
class Animators {
public:
    Animators() {
        Engine::Current().On(Phase::Animators, [this] { Advance(); });
    }

    std::vector<Ref<Animator>> all;

private:
    void Advance() {
        std::erase_if(all, [](const Ref<Animator>& animator) { return !animator; });
        const float seconds = GameClock().delta;
        // The count is fixed beforehand, so an animator created by a callback waits for the next
        // frame, and the index stays good if the vector grows.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            if (all[i]->IsLive()) all[i]->Advance(seconds);
        }
    }
};

void Animator::OnCreate() {
    Use<Animators>().all.emplace_back(this);
}

void Animator::OnDisable() {
    // Turning off the component alone keeps its state. Once the object is inactive, the animator
    // returns to its first state and drops waiting triggers, while other parameters keep their
    // values.
    if (Object().IsActive()) return;
    Enter(0, 0);
    for (const AnimatorTransition& transition : transitions) {
        if (transition.trigger) SetFloat(*transition.trigger, 0);
    }
}

AnimatorState& Animator::Loop(std::string clip) {
    AnimatorState& state = AddState(std::move(clip), true);
    AddClip(state, state.name);
    return state;
}

AnimatorState& Animator::Once(std::string clip) {
    AnimatorState& state = Loop(std::move(clip));
    state.loops = false;
    return state;
}

AnimatorState& Animator::Loop(std::string name, PropertyClip clip) {
    AnimatorState& state = AddState(std::move(name), true);
    state.seconds = clip.Length();
    state.properties = std::move(clip);
    return state;
}

AnimatorState& Animator::Once(std::string name, PropertyClip clip) {
    AnimatorState& state = Loop(std::move(name), std::move(clip));
    state.loops = false;
    return state;
}

AnimatorState& Animator::Blend(std::string name, ParameterId x, ParameterId y, const std::vector<BlendPoint>& points) {
    if (points.size() > kMostBlendPoints) Fail(fmt::format("the blend \"{}\" has too many clips", name));
    AnimatorState& state = AddState(std::move(name), true);
    state.blendX = x;
    state.blendY = y;
    for (const auto& [clip, at] : points) AddClip(state, clip, at);
    return state;
}

AnimatorState& Animator::Rest(std::string name) {
    return AddState(std::move(name), false);
}

AnimatorTransition& Animator::GoTo(std::string state) {
    mayTransit = true;
    AnimatorTransition& transition = transitions.emplace_back();
    transition.to = std::move(state);
    return transition;
}

AnimatorState& Animator::AddState(std::string name, bool loops) {
    AnimatorState& state = states.emplace_back();
    state.name = std::move(name);
    state.loops = loops;
    return state;
}

void Animator::AddClip(AnimatorState& state, std::string_view clip, Vec2 at) {
    if (!renderer) renderer = Object().Get<MeshRenderer>();
    state.sources.push_back({&renderer->Data().Clip(clip), at});
    state.seconds = state.sources.back().clip->seconds;
    renderer->AddPoser(*this, PoserRank::Animation);
}

size_t Animator::StateIndex(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    if (found == states.end()) Fail(fmt::format("the animator of \"{}\" has no state \"{}\"", Object().name, name));
    return size_t(found - states.begin());
}

std::string_view Animator::StateName() const {
    return states.empty() ? std::string_view() : states[current.state].name;
}

float Animator::GetFloat(ParameterId parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::id);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::SetFloat(ParameterId parameter, float value) {
    // An unset parameter reads as 0, so setting it to 0 stores nothing and asks for no search.
    if (GetFloat(parameter) == value) return;
    mayTransit = true;
    const auto found = std::ranges::find(parameters, parameter, &Parameter::id);
    if (found == parameters.end()) return parameters.push_back({parameter, value});
    found->value = value;
}

void Animator::SetFloat(ParameterId parameter, float value, float dampSeconds, float seconds) {
    // With a damping of 0.1 and a frame of 0.1 seconds, half the distance is covered. A damped
    // share stays below 1, so a long frame cannot overshoot.
    const float share = dampSeconds > 0 ? seconds / (dampSeconds + seconds) : 1;
    SetFloat(parameter, Lerp(GetFloat(parameter), value, share));
}

// Cuts to the state without running onStart, and writes its properties at once rather than in the
// next frame.
void Animator::Play(std::string_view state, float progress) {
    Enter(StateIndex(state), 0);
    current.progress = Clamp01(progress);
    ApplyProperties();
}

void Animator::Advance(float seconds) {
    if (states.empty()) return;
    if (std::exchange(mayTransit, false)) TakeTransition();
    if (fadeLeft > 0) {
        // A fade goes on at speed 0, or a unit that is frozen as it dies would stay standing.
        fadeLeft = std::max(fadeLeft - fadeRate * seconds, 0.0f);
        Progress(fading, seconds * speed);
    }
    // Read before Progress, so a state played once writes its last values on the frame it ends and
    // then leaves the properties alone.
    const bool wasHeld = current.ended;
    const bool reachedEnd = Progress(current, seconds * speed);
    if (!wasHeld) ApplyProperties();
    if (renderer) renderer->UpdateNodes();
    if (reachedEnd) FinishRound();
}

void Animator::TakeTransition() {
    // The first transition that holds wins, so their order is their priority.
    const auto found = std::ranges::find_if(transitions, [this](const auto& way) { return Holds(way); });
    if (found == transitions.end()) return;
    if (found->trigger) SetFloat(*found->trigger, 0);
    const size_t target = StateIndex(found->to);
    // Without this, conditions that stay met would keep restarting their own state. A trigger may
    // restart it, as it has just been used up.
    if (target == current.state && !found->trigger) return;
    Enter(target, found->fadeSeconds);
    Run(states[target].onStart);
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    const auto isMet = [this](const auto& condition) { return GetInteger(condition.parameter) == condition.value; };
    return std::ranges::all_of(transition.conditions, isMet) && (!transition.trigger || GetBool(*transition.trigger));
}

// With 0.8 of a fade left, the old state still shows 80 percent and stays, and the newer one is
// dropped. At 0.3 the newer one becomes the one that fades out.
void Animator::Enter(size_t state, float fadeSeconds) {
    // Only two states mix, so an interrupted fade keeps the one that shows more.
    if (fadeLeft <= 0.5f) fading = current;
    current = {.state = state};
    fadeLeft = fadeSeconds > 0 ? 1 : 0;
    fadeRate = Ratio(1, fadeSeconds);
    mayTransit = true;
}

void Animator::FinishRound() {
    const AnimatorState& state = states[current.state];
    if (!state.next.empty()) {
        Enter(StateIndex(state.next), std::min(AnimatorTransition::kUsualFadeSeconds, state.seconds / 2));
    }
    // Runs after the next state is entered, so a Play in onEnd has the last word. A looping state
    // runs it every round.
    Run(state.onEnd);
}

bool Animator::Progress(Playback& playback, float seconds) const {
    if (playback.ended) return false;
    const AnimatorState& state = states[playback.state];
    const float length = Length(state);
    // Progress is a share of the length: 0.1 seconds of a 2 second state add 0.05. A state without
    // length ends at once, and a negative speed stands still.
    playback.progress += length > 0 ? std::max(seconds * state.speed, 0.0f) / length : 1;
    if (playback.progress < 1 - kEndSlack) return false;
    playback.ended = !state.loops;
    playback.progress = state.loops ? playback.progress - std::floor(playback.progress + kEndSlack) : 1;
    return true;
}

// Visits each clip that has a weight. At (0.5, 0.5) among the points (0, 0), (1, 0) and (0, 1)
// each clip first gets 0.5, and dividing by the total of 1.5 makes that a third.
template <class Visit>
void Animator::ForEachClip(const AnimatorState& state, const Visit& visit) const {
    const auto& sources = state.sources;
    if (sources.size() == 1) return visit(*sources.front().clip, 1.0f);

    // A clip's weight falls from 1 at its own point to 0 level with each of the others.
    const Vec2 at{GetFloat(state.blendX), GetFloat(state.blendY)};
    std::array<float, kMostBlendPoints> weights;
    float total = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        weights[i] = 1;
        for (const auto& other : sources) {
            // The point also meets itself, with a way of 0. Ratio must then come to 0, or the
            // point would lose weight.
            const Vec2 way = other.at - sources[i].at;
            weights[i] =
                std::min(weights[i], Clamp01(1 - Ratio(glm::dot(at - sources[i].at, way), glm::dot(way, way))));
        }
        total += weights[i];
    }
    for (size_t i = 0; i < sources.size(); ++i) {
        if (weights[i] > 0) visit(*sources[i].clip, weights[i] / total);
    }
}

// Clips of 0.6 and 1 second in equal parts make a round of 0.8, since the clips of a blend share
// one progress.
float Animator::Length(const AnimatorState& state) const {
    if (state.sources.size() <= 1) return state.seconds;
    float length = 0;
    ForEachClip(state, [&length](const ModelClip& clip, float weight) { length += clip.seconds * weight; });
    return length;
}

void Animator::ApplyProperties() const {
    const AnimatorState& state = states[current.state];
    if (state.properties) state.properties->Apply(current.progress * state.seconds);
}

void Animator::Apply(Pose& pose) const {
    float mixed = 0;
    if (fadeLeft > 0) MixInto(pose, fading, fadeLeft, mixed);
    if (fadeLeft < 1) MixInto(pose, current, 1 - fadeLeft, mixed);
}

void Animator::MixInto(Pose& pose, const Playback& playback, float share, float& mixed) const {
    const AnimatorState& state = states[playback.state];
    // Only loops are shifted and wrapped. A finished state sits at 1, which fract would turn back
    // into its first pose.
    const float progress = state.loops ? glm::fract(playback.progress + loopOffset) : playback.progress;
    const auto mixIn = [&](const ModelClip* clip, float weight) {
        mixed += share * weight;
        for (const int node : pose.Nodes()) {
            const NodePose& rest = pose.Data().nodes[node].rest;
            const NodePose sample = clip ? clip->tracks[node].Sample(progress * clip->seconds, rest) : rest;
            // Keeps a running mean. With 0.3 of a fade left, a single old clip is taken whole,
            // then the new one by 0.7, which leaves 0.3 of the old.
            pose.Local(node) = Mix(pose.Local(node), sample, Ratio(share * weight, mixed));
        }
    };
    if (state.sources.empty()) return mixIn(nullptr, 1);
    ForEachClip(state, [&](const ModelClip& clip, float weight) { mixIn(&clip, weight); });
}

// Asks about every state, not just the one that plays.
bool Animator::Moves(int node) const {
    for (const AnimatorState& state : states) {
        for (const auto& source : state.sources) {
            if (!source.clip->tracks[node].IsEmpty()) return true;
        }
    }
    return false;
}

} // namespace platform
