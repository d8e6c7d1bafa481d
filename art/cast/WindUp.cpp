/*
 * Builds a wind-up enemy from its parts and gives it five clips. Assemble hangs the parts on
 * bones, keeps the bone numbers in a Rig and binds a copy of that Rig to each clip, whose phase
 * picks the moment to pose. Lengths are scaled by the neck's height, so builds of different size
 * share the same movements. The bones must all be numbered before the clips are added.
 */
#include "cast/WindUp.h"

#include <algorithm>
#include <tuple>

namespace art {
namespace {

/// The skeleton and its movements. Distances are in `size`, the height of the neck, to suit every build.
struct Rig {
    int hips, body, head, hat, key, armL, armR, legL, legR;
    float size;
    bool aims;

    void Idle(Pose& pose, float phase) const {
        pose.Stretch(body, 0.035f * Wave(2 * phase));
        pose.Turn(head,
                  {0, Keyed(phase, {{0.1f, 0}, {0.18f, 14}, {0.45f, 14}, {0.55f, -14}, {0.82f, -14}, {0.9f, 0}}), 0});
        // An offset inside Wave is a delay: with 2 * phase - 0.2f the hat reaches each point a
        // tenth of a loop after the body, as if it sat loosely.
        pose.Turn(hat, {3 * Wave(2 * phase - 0.2f), 0, 4 * Wave(phase)});
        Arms(pose, {-12, 0, -3 - 5 * Wave(2 * phase - 0.15f)}, {-12, 0, 3 + 5 * Wave(2 * phase - 0.15f)});
        Wind(pose, phase);
    }

    /// A stiff-legged waddle.
    void Walk(Pose& pose, float phase) const {
        const float swing = Wave(phase + 0.25f);
        pose.Move(hips, {0, 0.09f * size * Hop(2 * phase), 0});
        pose.Stretch(body, 0.06f * Wave(2 * phase - 0.2f));
        // The gun mount hangs from the hips but the arm from the body, so body sway pulls a raised
        // hand away from the gun. One who aims therefore sways less.
        pose.Turn(body, {4, (aims ? 2 : 8) * swing, (aims ? 3 : 7) * Wave(phase)});
        pose.Turn(head, {3 * Wave(2 * phase - 0.3f) - 8, -5 * swing, -6 * Wave(phase - 0.12f)});
        pose.Turn(hat, {7 * Wave(2 * phase - 0.45f), 0, -7 * Wave(phase - 0.3f)});
        pose.Turn(legL, {-34 * swing, 0, 0});
        pose.Turn(legR, {34 * swing, 0, 0});
        // The two lifts take opposite halves of the same wave, so the feet are never both raised
        // by them.
        pose.Move(legL, {0, 0.06f * size * std::max(-Wave(phase), 0.0f), 0});
        pose.Move(legR, {0, 0.06f * size * std::max(Wave(phase), 0.0f), 0});
        Arms(pose, {38 * swing - 25, 0, -8}, {-38 * swing - 25, 0, 8});
        Wind(pose, phase / 2);
    }

    /// The blow lands in the first frames; the rest is recovery and the wind-up for the next one.
    void Punch(Pose& pose, float phase) const {
        // It starts and ends at -0.3, so repeated punches join without a jump. The peak comes 0.07
        // s into the half-second clip, with the arm at -35 - 58 * 1.1 = -98.8 degrees.
        const float blow = Keyed(phase, {{0, -0.3f}, {0.14f, 1.1f}, {0.36f, 0.9f}, {0.8f, -0.4f}, {1, -0.3f}});
        pose.Move(hips, {0, 0, 0.18f * size * blow});
        pose.Turn(body, {12 * blow, 30 * blow, 0});
        pose.Stretch(body, -0.06f * blow);
        pose.Turn(head, {-10 * blow, -24 * blow, 0});
        pose.Turn(hat, {Keyed(phase, {{0, 0}, {0.14f, -16}, {0.34f, 14}, {0.6f, -5}, {1, 0}}), 0, 0});
        pose.Turn(legL, {-18 * blow, 0, 0});
        pose.Turn(legR, {24 * blow, 0, 0});
        // The arm swells to 1.33 times its size at the peak. The clamp keeps it from shrinking
        // while `blow` is negative.
        pose.Scale(armL, Vec3(1 + 0.3f * std::max(blow, 0.0f)));
        Arms(pose, {-35 - 58 * blow, 0, 0}, {40 * blow - 20, 0, 12});
        Wind(pose, phase / 2);
    }

    /// Overarm, letting go at 0.6.
    void Throw(Pose& pose, float phase) const {
        const float lean = Keyed(phase, {{0, 0}, {0.42f, -1}, {0.5f, -1.05f}, {0.68f, 1}, {1, 0}});
        // The hop peaks at 0.6, together with the release.
        pose.Move(hips, {0, 0.1f * size * Keyed(phase, {{0.48f, 0}, {0.6f, 1}, {0.74f, 0}}), 0});
        pose.Turn(body, {16 * lean, 24 * lean, 0});
        pose.Stretch(body, Keyed(phase, {{0, 0}, {0.45f, -0.1f}, {0.58f, 0.12f}, {0.76f, -0.08f}, {1, 0}}));
        pose.Turn(head, {-8 * lean, -18 * lean, 0});
        pose.Turn(hat, {Keyed(phase, {{0.5f, 0}, {0.62f, -18}, {0.78f, 16}, {1, 0}}), 0, 0});
        // Only the backward lean moves this leg; it is at rest once `lean` turns positive.
        pose.Turn(legL, {30 * std::min(lean, 0.0f), 0, 0});
        Arms(pose, {Keyed(phase, {{0, -12}, {0.42f, -215}, {0.5f, -225}, {0.72f, -40}, {1, -12}}), 0, -5},
             {40 * lean - 12, 0, 10});
        Wind(pose, phase);
    }

    /// The spring lets go: the toy squashes, then flies apart as it topples.
    void Die(Pose& pose, float phase) const {
        const float burst = Keyed(phase, {{0.1f, 0}, {0.7f, 1}});
        const float fall = Keyed(phase, {{0.15f, 0}, {1, 1}});
        pose.Stretch(Model::kRoot, Keyed(phase, {{0, 0}, {0.12f, -0.28f}, {0.34f, 0.2f}, {0.6f, 0}}));
        pose.Move(hips, {0, size * (0.35f * Hop(fall) - 0.05f * fall), -0.2f * size * fall});
        pose.Turn(hips, {-75 * fall, 0, 0});
        pose.Move(head, {0, 0.3f * size * burst, 0});
        pose.Turn(head, {0, 70 * burst, 22 * burst});
        // The hat's bone hangs from the head's, so this rise comes on top of the head's own.
        pose.Move(hat, {0, 0.3f * size * burst, 0});
        pose.Turn(hat, {0, 0, -50 * burst});
        pose.Move(key, {0.5f * size * burst, 0, 0});
        // `side` mirrors what goes sideways. The backward turn of the legs is the same for both,
        // so it goes without.
        for (const auto& [arm, leg, side] : {std::tuple(armL, legL, -1), std::tuple(armR, legR, 1)}) {
            pose.Move(arm, {side * 0.16f * size * burst, 0, 0});
            pose.Turn(arm, {0, 0, side * 100 * burst});
            pose.Turn(leg, {-25 * burst, 0, side * 28 * burst});
        }
        Wind(pose, 1.5f * phase);
    }

    // An aiming right arm is left alone, because its mesh is already modelled raised and a turn
    // here would take the hand off the gun.
    void Arms(Pose& pose, Vec3 left, Vec3 right) const {
        pose.Turn(armL, left);
        if (!aims) pose.Turn(armR, right);
    }

    /// The key looks the same after half a turn, so a loop may end there.
    void Wind(Pose& pose, float turns) const { pose.Turn(key, {0, 0, 360 * turns}); }
};

/// Swings a hanging arm round its shoulder until its furthest point, the hand, points at `target`.
Mesh Raised(const WindUp::Part& arm, Vec3 target) {
    // The shoulder goes to the origin, so that lengths are distances from it and the turn happens
    // round it. The arm needs at least one triangle, or there is no furthest one to find.
    const Mesh atShoulder = arm.mesh.Move(-arm.pivot);
    const auto distance = [](const Triangle& triangle) { return glm::length(triangle.Center()); };
    const Vec3 hand = std::ranges::max(atShoulder.triangles, {}, distance).Center();
    return atShoulder.Aim(TurnBetween(hand, target - arm.pivot) * kUp).Move(arm.pivot);
}

} // namespace

Model Assemble(std::string name, const WindUp& parts) {
    Model model(std::move(name));
    const auto bone = [&](const char* boneName, int parent, const WindUp::Part& part) {
        return model.AddBone(boneName, parent, part.pivot, part.mesh);
    };
    // Negating the pivot's x and reflecting the mesh must go together, or the limb would turn
    // round a point on the other side.
    const auto left = [](Vec3 pivot, const Mesh& mesh) {
        return WindUp::Part{pivot * Vec3(-1, 1, 1), mesh.Reflected()};
    };

    Rig rig{.size = parts.head.pivot.y, .aims = parts.aims};
    rig.hips = model.AddBone("Hips", Model::kRoot, parts.body.pivot);
    rig.body = bone("Body", rig.hips, parts.body);
    rig.head = bone("Head", rig.body, parts.head);
    rig.hat = bone("Hat", rig.head, parts.hat);
    // The held thing joins the arm before the reflection, so it changes hands along with it.
    rig.armL = bone("ArmL", rig.body, left(parts.arm.pivot, parts.arm.mesh + parts.heldInLeft));
    rig.armR =
        bone("ArmR", rig.body, {parts.arm.pivot, parts.aims ? Raised(parts.arm, parts.gunMount) : parts.arm.mesh});
    rig.legL = bone("LegL", rig.hips, left(parts.leg.pivot, parts.leg.mesh));
    rig.legR = bone("LegR", rig.hips, parts.leg);
    // The shading is worked out on the skin as it stands here, before the key joins it.
    model.skin = model.skin.Occluded({.reach = 0.22f * rig.size, .strength = 0.45f});
    rig.key = bone("Key", rig.body, {parts.key.pivot, parts.key.mesh.Move(parts.key.pivot)});
    model.AddMarker("GunMount", rig.hips, parts.gunMount);

    // bind_front copies `rig`, so a bone number set after this point would not reach the clip.
    model.AddClip("idle", 2, std::bind_front(&Rig::Idle, rig));
    model.AddClip("walk", parts.strideSeconds, std::bind_front(&Rig::Walk, rig));
    model.AddClip("punch", 0.5f, std::bind_front(&Rig::Punch, rig));
    model.AddClip("throw", 1, std::bind_front(&Rig::Throw, rig));
    model.AddClip("die", 0.5f, std::bind_front(&Rig::Die, rig));
    return model;
}

Mesh WindUpKey(float span, float shaftLength, int sides) {
    // For a span of 1 a loop is 0.25 and the wing's centre moves out to 1 - 0.35 = 0.65.
    const float loop = span * 0.25f;
    const Mesh wing = Torus(loop, loop * 0.45f, sides, sides / 2)
                          .Rotate({90, 0, 0})
                          .Scale({1, 1.15f, 1})
                          .Move({span - loop * 1.4f, 0, 0});
    const Mesh bar = Rod({-span * 0.45f, 0, 0}, {span * 0.45f, 0, 0}, loop * 0.45f, 4);
    // Two wings half a turn apart give the symmetry that Wind relies on. The shaft starts 0.2 in
    // front of the origin, so its end sinks into the back it is fixed to.
    return (wing.Around(2, kForward) + bar).Paint(Hex(0xFFBC38)).Move({0, 0, -shaftLength}) +
           Rod({0, 0, 0.2f}, {0, 0, -shaftLength}, loop * 0.36f, 4).Paint(palette::kGold);
}

} // namespace art
