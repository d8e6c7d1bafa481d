// The tweens of a scene object's pose. Their closures hold the object by reference: a tween dies with its target.

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace platform::tween {
namespace {

/// A point that a punch or shake passes through, `at` a share of its time.
struct Swing {
    float at;
    Vec3 offset;
};

/// Times the offsets so that each swing is longer than the one before, and adds the return to rest.
std::vector<Swing> Slowing(const std::vector<Vec3>& offsets) {
    // Leg k takes k / total of the time, and the last leg leads back to rest. Three offsets make
    // four legs and a total of 10, so the points fall at 0, 0.1, 0.3, 0.6 and 1.
    const size_t count = offsets.size() + 1;
    const float total = float(count * (count + 1)) / 2;
    std::vector<Swing> swings{{0, {}}};
    for (const Vec3& offset : offsets) swings.push_back({swings.back().at + float(swings.size()) / total, offset});
    swings.push_back({1, {}});
    return swings;
}

// Goes in a straight line between the two points around share. From 1 on no point lies ahead, so
// the offset is zero and the object ends at rest, even under an ease that goes past 1.
Vec3 OffsetAt(const std::vector<Swing>& swings, float share) {
    if (share <= 0) return {};
    for (size_t i = 1; i < swings.size(); ++i) {
        const Swing& from = swings[i - 1];
        const Swing& to = swings[i];
        if (share < to.at) return Lerp(from.offset, to.offset, (share - from.at) / (to.at - from.at));
    }
    return {};
}

/// Swings before the return to rest: at least one.
int SwingCount(float seconds, int vibrato) {
    // The return counts as one of the swings that vibrato asks for: 10 a second over 0.5 seconds
    // make 5, which are 4 offsets and the way back.
    return std::max(int(float(vibrato) * seconds), 2) - 1;
}

// World and local turns share this and differ only in the accessors they pass. The start is read
// inside the closure, so after the delay.
Tween TurnTo(SceneObject& object, Vec3 degrees, float seconds, Quat (SceneObject::*get)() const,
             SceneObject& (SceneObject::*set)(Quat)) {
    return Custom(object, seconds, [=, &object]() -> Apply {
        const Vec3 from = EulerAngles((object.*get)());
        Vec3 turn = degrees - from;
        // Brings each axis into -180 to 180: from 350 to 10 degrees is -340, which becomes a turn
        // of 20.
        for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0f);
        return [=, &object](float share) { (object.*set)(Euler(from + turn * share)); };
    });
}

} // namespace

Tween Move(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&object] { return object.Position(); }, [&object](Vec3 p) { object.SetPosition(p); }, to, seconds);
}

Tween LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 p) { object.SetLocalPosition(p); }, to,
        seconds);
}

Tween LocalMoveZ(SceneObject& object, float to, float seconds) {
    // Reads x and y afresh at each step, so that whatever else moves them meanwhile is kept.
    const auto set = [&object](float z) { object.SetLocalPosition({Vec2(object.LocalPosition()), z}); };
    return Value(
        object, [&object] { return object.LocalPosition().z; }, set, to, seconds);
}

Tween Scale(SceneObject& object, Vec3 to, float seconds) {
    return Value(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 s) { object.SetLocalScale(s); }, to, seconds);
}

Tween Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(SceneObject& object, Vec3 degrees, float seconds) {
    return TurnTo(object, degrees, seconds, &SceneObject::Rotation, &SceneObject::SetRotation);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds) {
    return TurnTo(object, degrees, seconds, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
}

Tween Spin(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    return Custom(object, seconds, [=, &object]() -> Apply {
        // Turns from the fixed start instead of adding to the last step, so no error builds up.
        // Multiplying on the right keeps the axis in the object's own space, and degrees is not
        // reduced: 720 makes two full turns.
        return [=, &object, from = object.LocalRotation()](float share) {
            object.SetLocalRotation(from * AngleAxis(degrees * share, axis));
        };
    });
}

Tween Jump(SceneObject& object, Vec3 to, float height, float seconds) {
    const auto begin = [=, &object]() -> Apply {
        return [=, &object, from = object.Position()](float share) {
            object.SetPosition(Lerp(from, to, share) + kUp * JumpArc(height, share));
        };
    };
    // The arc needs an even share to rise and fall in equal time, so this replaces the default
    // ease. An Ease set by the caller replaces it in turn.
    return Custom(object, seconds, begin).Ease(Ease::Linear);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const float strength = 1 - float(i) / float(count + 1);
        // Even swings go along punch, odd ones to the other side. With 4 swings and an elasticity
        // of 0.5 the factors are 1, -0.4, 0.6 and -0.2.
        offsets.push_back(punch * (i % 2 == 0 ? strength : -strength * elasticity));
    }
    return Custom(object, seconds, [&object, swings = Slowing(offsets)]() -> Apply {
        // The scale to return to is read here, when the tween begins, although the swings were
        // worked out at the call.
        return [&object, swings, rest = object.LocalScale()](float share) {
            object.SetLocalScale(rest + OffsetAt(swings, share));
        };
    });
}

Tween ShakePosition(SceneObject& object, float seconds, float strength, int vibrato, float randomness) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float degrees = Dice().Float(0, 360);
    for (int i = 0; i < count; ++i) {
        // A step to the right, turned by degrees about the forward axis and shorter each time: 4
        // swings get 1, 0.8, 0.6 and 0.4 of strength. The directions are drawn at the call, so a
        // looping shake repeats its path.
        offsets.push_back(AngleAxis(degrees, kForward) * kRight * (strength * (1 - float(i) / float(count + 1))));
        degrees += 180 + Dice().Float(-randomness, randomness);
    }
    return Custom(object, seconds, [&object, swings = Slowing(offsets)]() -> Apply {
        return [&object, swings, rest = object.LocalPosition()](float share) {
            object.SetLocalPosition(rest + OffsetAt(swings, share));
        };
    });
}

} // namespace platform::tween
