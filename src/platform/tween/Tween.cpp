/*
 * Keeps the tweens and plays them in the engine's Tweens phase. Handles set up a shared state; the
 * player ages each top-level state and calls Seek, which starts it after its delay, shows the
 * eased value and runs the actions. A sequence is a state with members, to which Show passes its
 * time on. Ending only marks a state, and the player removes it after its round, so an action may
 * end the very tween that runs it.
 */
#include "platform/tween/Tween.h"

#include <optional>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

/// Lets a tween that is a whole number of frames long end on that frame despite rounding.
constexpr double kEndSlack = 1e-5;

} // namespace

struct TweenState final : Tracked {
    /// A tween inside a sequence, which then drives it.
    struct Member {
        // Goes empty once the player has removed the tween, for example because its own target
        // died, so each use checks it first.
        Ref<TweenState> tween;
        float startsAt;
    };

    // An owner that was never set does not count, but one that was set and has died ends the
    // tween.
    bool IsAlive() const { return !ended && target && (!owner || *owner); }
    // An endless tween counts as a single pass, also for the sequence that adopts it.
    float Length() const { return delay + seconds * float(std::max(loops, 1)); }

    bool Targets(const Tracked& wanted) const {
        return target.Get() == &wanted ||
               std::ranges::any_of(members, [&](const Member& m) { return m.tween && m.tween->Targets(wanted); });
    }

    void End() {
        ended = true;
        for (const Member& member : members) {
            if (member.tween) member.tween->End();
        }
    }

    /// Shows the tween as it is `time` after it was made. Its actions may end it at any point.
    void Seek(double time) {
        time -= delay;
        if (time < -kEndSlack || finished || !IsAlive()) return;
        if (!started) Start();
        if (!IsAlive()) return;

        const bool atEnd = loops != Tween::kForever && time + kEndSlack >= double(seconds) * loops;
        // With 3 loops of 0.5 seconds, a time of 1.2 falls in loop 2 and shows it at 0.2 seconds.
        // From 1.5 on the tween is at its end, still in loop 2.
        const int loop = atEnd ? loops - 1 : int(Ratio(float(time), seconds));
        if (loop > currentLoop) Rewind(loop);
        Show(atEnd ? seconds : Clamp(float(time - double(loop) * seconds), 0, seconds));
        if (!IsAlive()) return;
        Run(onUpdate);
        if (!atEnd || !IsAlive()) return;

        finished = true;
        // A member stays alive so that a looping sequence can play it again. Any other tween ends
        // before its completion runs, so that the action already finds it inactive.
        if (!inSequence) End();
        Run(onComplete);
    }

    void Start() {
        started = true;
        // The flag is set first, so that a Complete from this action does not start the tween
        // twice. The action runs before begin, so a value it sets is the one the tween starts
        // from.
        Run(onStart);
        if (begin && IsAlive()) apply = begin();
    }

    void Rewind(int loop) {
        currentLoop = loop;
        if (members.empty()) return;
        // Plays the members out, so that those the frame cut short still reach their end values
        // and completions. Afterwards only their finished flag is cleared: they keep their start
        // values and do not run onStart again.
        Show(seconds);
        for (const Member& member : members) {
            if (member.tween) member.tween->finished = false;
        }
    }

    void Show(float time) {
        // Comparing first also keeps a length of zero from becoming a divisor.
        const float elapsed = time >= seconds ? 1 : time / seconds;
        if (apply) apply(curve ? curve(elapsed) : Evaluate(ease, elapsed, overshoot));
        // Goes by index, because an action run from here may append members and so move the
        // vector.
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].tween) members[i].tween->Seek(time - members[i].startsAt);
        }
    }

    // Length is read now, so the member's delay and loops must be set beforehand. In a sequence 1
    // second long, appending 0.5 seconds and then joining 0.8 starts both at 1 and makes the
    // sequence 1.8 long.
    void Adopt(TweenState& member, float startsAt) {
        member.inSequence = true;
        members.push_back({member, startsAt});
        lastStart = startsAt;
        seconds = std::max(seconds, startsAt + member.Length());
    }

    Ref<const Tracked> target;
    std::optional<Ref<const Tracked>> owner;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    bool unscaled = false;
    Ease ease = Ease::OutQuad;
    float overshoot = kStandardOvershoot;
    EaseCurve curve;
    std::function<tween::Apply()> begin;
    tween::Apply apply;
    Action onStart, onUpdate, onComplete;

    std::vector<Member> members;
    float lastStart = 0; ///< When the newest member starts.
    bool inSequence = false;

    // Includes the delay. A float would lose small frame steps once an endless tween has grown
    // old.
    double age = 0;
    int currentLoop = 0;
    bool started = false;
    bool finished = false; ///< Played to its end; a looping sequence may play it again.
    bool ended = false;
};

namespace {

/// Owns the tweens and advances them, oldest first.
class TweenPlayer {
public:
    TweenPlayer() {
        Engine::Current().On(Phase::Tweens, [this] { Advance(); });
    }

    TweenState& Add(const Tracked& target) {
        // Held by pointer, so that a state keeps its address when an action adds tweens and the
        // list grows.
        TweenState& state = *tweens.emplace_back(std::make_unique<TweenState>());
        state.target = target;
        return state;
    }

    /// The living top-level tweens that move `target`.
    std::vector<TweenState*> Of(const Tracked& target) const {
        std::vector<TweenState*> found;
        for (const auto& state : tweens) {
            // A member is left out, because Targets finds the sequence that holds it.
            if (state->IsAlive() && !state->inSequence && state->Targets(target)) found.push_back(state.get());
        }
        return found;
    }

    size_t Count() const {
        return std::ranges::count_if(tweens, [](const auto& state) { return state->IsAlive(); });
    }

private:
    void Advance() {
        const FrameClock& clock = GameClock();
        // Tweens that an action starts here wait for the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) {
            TweenState& state = *tweens[i];
            // Passes the death of a target or owner on to the members. It comes before the check
            // for stopped time, so dead tweens are removed during a pause too.
            if (!state.IsAlive()) state.End();
            const float seconds = state.unscaled ? clock.unscaledDelta : clock.delta;
            // Members get their time from their sequence, so their own unscaled setting has no
            // effect.
            if (state.ended || state.inSequence || seconds == 0) continue;
            state.age += seconds;
            state.Seek(state.age);
        }
        std::erase_if(tweens, [](const auto& state) { return state->ended; });
    }

    std::vector<std::unique_ptr<TweenState>> tweens;
};

} // namespace

TweenState* Tween::Active() const {
    return state && state->IsAlive() ? state.Get() : nullptr;
}

bool Tween::IsActive() const {
    return Active() != nullptr;
}

Tween Tween::Ease(platform::Ease ease, float overshoot) const {
    if (TweenState* active = Active()) {
        active->ease = ease;
        active->overshoot = overshoot;
    }
    return *this;
}

Tween Tween::Ease(EaseCurve curve) const {
    if (TweenState* active = Active()) active->curve = std::move(curve);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (TweenState* active = Active()) active->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count) const {
    if (TweenState* active = Active()) active->loops = count;
    return *this;
}

Tween Tween::Unscaled() const {
    if (TweenState* active = Active()) active->unscaled = true;
    return *this;
}

Tween Tween::OwnedBy(const Tracked& owner) const {
    if (TweenState* active = Active()) active->owner.emplace(owner);
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (TweenState* active = Active()) active->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (TweenState* active = Active()) active->onUpdate = std::move(action);
    return *this;
}

Tween Tween::Then(Action action) const {
    if (TweenState* active = Active()) active->onComplete = std::move(action);
    return *this;
}

Tween Tween::Append(Tween next) const {
    if (IsActive() && next.IsActive()) state->Adopt(*next.state, state->seconds);
    return *this;
}

Tween Tween::Join(Tween next) const {
    if (IsActive() && next.IsActive()) state->Adopt(*next.state, state->lastStart);
    return *this;
}

Tween Tween::AppendPause(float seconds) const {
    // The start of the newest member stays, so a Join after a pause still plays together with that
    // member.
    if (TweenState* active = Active()) active->seconds += seconds;
    return *this;
}

void Tween::Complete() const {
    TweenState* active = Active();
    // If the delay is not over yet, this also starts the tween, with its onStart and the reading
    // of its start value.
    if (active && active->loops != kForever) active->Seek(active->Length());
}

void Tween::Kill() const {
    if (TweenState* active = Active()) active->End();
}

namespace tween {

Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin) {
    TweenState& state = Use<TweenPlayer>().Add(target);
    state.seconds = std::max(seconds, 0.0f);
    state.begin = std::move(begin);
    return Tween(state);
}

Tween Sequence(const Tracked& owner) {
    // Its length is zero until it is filled, so fill it before the player's next round, which may
    // already end it.
    return Tween(Use<TweenPlayer>().Add(owner));
}

bool IsTweening(const Tracked& target) {
    return !Use<TweenPlayer>().Of(target).empty();
}

void CompleteAll(const Tracked& target) {
    // The action of one may end others in the list. Their states stay until the player clears
    // them, and Complete passes over them.
    for (TweenState* state : Use<TweenPlayer>().Of(target)) Tween(state).Complete();
}

void KillAll(const Tracked& target) {
    for (TweenState* state : Use<TweenPlayer>().Of(target)) state->End();
}

size_t Count() {
    return Use<TweenPlayer>().Count();
}

} // namespace tween
} // namespace platform
