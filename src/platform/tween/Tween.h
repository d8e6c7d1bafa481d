#pragma once
// Tweens: a value that changes over time, in one sentence.
//
//     tween::Scale(panel, 1.0f, 0.2f).Ease(Ease::OutBack).Then([this] { Unlock(); });
//
// A tween starts by itself and dies silently with its target; deactivation does not end it. It reads its start value
// when its delay is over. Tweens on one target coexist, and the later one wins.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class SceneObject;
struct TweenState;

/// A handle on a tween. Every operation on an empty or finished one does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    /// The default is out-quad.
    Tween Ease(platform::Ease ease, float overshoot = kStandardOvershoot) const;
    Tween Ease(EaseCurve curve) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times, jumping back to the start value each time.
    Tween Loops(int count) const;
    /// Runs in unscaled time.
    Tween Unscaled() const;
    /// Also dies with `owner`: for actions that use something with a shorter life than the target.
    Tween OwnedBy(const Tracked& owner) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween Then(Action action) const;

    /// In a sequence: plays `next` after everything so far.
    Tween Append(Tween next) const;
    /// In a sequence: plays `next` together with the last one appended.
    Tween Join(Tween next) const;
    Tween AppendPause(float seconds) const;

    bool IsActive() const;
    /// Jumps to the end and runs the completion. An endless tween has no end, and goes on.
    void Complete() const;
    /// Stops where it is, without the completion.
    void Kill() const;

private:
    TweenState* Active() const;

    Ref<TweenState> state;
};

namespace tween {

/// Sets the tweened value from the eased share of the change.
using Apply = std::function<void(float share)>;

/// The base of every kind. `begin` runs when the delay is over; it reads the start value and returns the setter.
Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin);

/// Tweens a float, int, vector or colour through a getter and a setter. Ints are rounded.
template <class T, class Getter, class Setter>
Tween Value(const Tracked& target, Getter get, Setter set, T to, float seconds) {
    return Custom(target, seconds, [=]() -> Apply {
        return [set, to, from = T(get())](float share) {
            if constexpr (std::is_integral_v<T>) {
                set(T(std::llround(Lerp<double>(from, to, share))));
            } else {
                set(share == 1 ? to : Lerp(from, to, share));
            }
        };
    });
}

/// Tweens from a given value.
template <class T, class Setter>
Tween Between(const Tracked& target, T from, T to, float seconds, Setter set) {
    return Value(
        target, [from] { return from; }, set, to, seconds);
}

/// An empty sequence to fill with Append, Join and AppendPause. It dies with `owner`.
Tween Sequence(const Tracked& owner);

Tween Move(SceneObject& object, Vec3 to, float seconds);
Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
Tween LocalMoveZ(SceneObject& object, float to, float seconds);
Tween Scale(SceneObject& object, Vec3 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);

/// To Euler angles, each the shortest way round.
Tween Rotate(SceneObject& object, Vec3 degrees, float seconds);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds);
/// Turns by `degrees` about an axis of the object's own, however many turns that is.
Tween Spin(SceneObject& object, Vec3 axis, float degrees, float seconds);

/// Hops to the world position `to` in one arc that is `height` high.
Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);
/// The height of such an arc at `share` of the way.
constexpr float JumpArc(float height, float share) {
    return 4 * height * share * (1 - share);
}

/// Springs out by `punch` and back to where it began. `vibrato` is swings a second, and `elasticity` (0 to 1) how far
/// it swings to the other side.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity);
/// Rattles the local position in its x-y plane, fading out, and ends where it began. `randomness` is how many degrees
/// each jolt may stray from the opposite of the one before.
Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomness);

/// These three also reach a sequence that holds a tween of `target`.
bool IsTweening(const Tracked& target);
void CompleteAll(const Tracked& target);
void KillAll(const Tracked& target);

/// Tweens alive now.
size_t Count();

} // namespace tween
} // namespace platform
