/*
 * Defines Tavro's clips as functions of a phase that runs from 0 to 1. AddTavroClips registers
 * them, and a fresh Puppet poses one frame at a time, so nothing carries over between frames. A
 * movement sets the body and legs, then adds shared touches such as Trail, Blink or Beam; turns on
 * one bone build up. Hands are placed by Reach after the chest has moved, since their targets do
 * not follow it. Moving HoldGun or Hand ahead of the body's motion would pull the hands off their
 * targets.
 */
#include "cast/TavroRig.h"
#include "kit/Reach.h"

namespace art {
namespace {

using Side = TavroRig::Side;

/// Poses Tavro for one frame of a clip.
class Puppet {
public:
    Puppet(const Model& model, const TavroRig& rig, Pose& pose) : model(model), rig(rig), pose(pose) {}

    void Idle(float phase) {
        // Two breaths fit in one clip, and whole cycles let the end meet the start.
        const float breath = Wave(2 * phase);
        pose.Move(rig.hips, {0, 0.04f * breath - 0.04f, 0});
        pose.Turn(rig.head, {2.5f * Wave(2 * phase - 0.15f), 5 * Wave(phase), 2 * Wave(phase + 0.2f)});
        // The knees follow the hips: at the bottom of a breath the hips are 0.08 down and the
        // knees bend 32 degrees, at the top they are at rest height with 4 degrees left. This
        // keeps the boots near the ground.
        for (const Side& side : rig.sides) Leg(side, {-10 + 7 * breath, 0, 6 * side.sign}, 18 - 14 * breath);
        Blink(phase, 0.7f);
        Trail(2 * phase, 0.15f);
        HoldGun();
    }

    /// `veer` is -1 when he bears left and 1 when he bears right.
    void Run(float phase, float veer) {
        const float hop = Hop(2 * phase);
        pose.Move(rig.hips, {-0.15f * veer, 0.34f * hop - 0.08f, 0});
        pose.Turn(rig.hips, {6, 0, 2 * Wave(phase + 0.25f) - 14 * veer});
        pose.Turn(rig.chest, {0, 0, 8 * veer});
        pose.Turn(rig.head, {4 * Wave(2 * phase - 0.2f) - 7, 14 * veer, -4 * Wave(phase + 0.1f)});
        pose.Stretch(rig.head, 0.05f * Wave(2 * phase - 0.2f));
        for (const Side& side : rig.sides) {
            // Gives 0 for the left leg and half a cycle for the right, so the legs alternate. The
            // hips hop twice per cycle, once for a step.
            const float stride = phase + (side.sign + 1) / 4;
            // The knee lags the thigh by 0.16 of a cycle and bends between 4 and 80 degrees.
            Leg(side, {56 * Wave(stride) - 8, 30 * veer, 4 * side.sign}, 42 + 38 * Wave(stride - 0.16f));
        }
        Trail(2 * phase, 1);
        pose.Turn(rig.scarf[0], {0, 24 * veer, 0});
        HoldGun();
    }

    /// A sideways skip; `direction` is -1 or 1.
    void Step(float phase, float direction) {
        pose.Move(rig.hips, {-0.15f * direction, 0.3f * Hop(phase) - 0.04f, 0});
        pose.Turn(rig.hips, {0, 0, -direction * (6 + 4 * Wave(phase))});
        pose.Turn(rig.head, {0, 0, direction * 6 * Wave(phase - 0.15f)});
        for (const Side& side : rig.sides) {
            // The leg on the side he moves to runs 0.1 ahead and the other 0.1 behind.
            const float lift = Hop(phase + (side.sign == direction ? 0.1f : -0.1f));
            Leg(side, {-16 * lift, 0, side.sign * 28 * lift}, 34 * lift);
        }
        Trail(phase, 0.6f);
        HoldGun();
    }

    /// Knocked off his feet, he bounces once and stays flat on his backpack.
    void Die(float phase) {
        // The fall overshoots to 1.06, or 85 degrees, rocks back to 0.9 and settles at 1. The
        // height bounces along with it and holds its last key, -0.35, to the end.
        const float fall = Keyed(phase, {{0, 0}, {0.45f, 1.06f}, {0.62f, 0.9f}, {0.8f, 1}});
        const float height = Keyed(phase, {{0, 0}, {0.2f, 0.9f}, {0.45f, -0.45f}, {0.6f, 0.05f}, {0.78f, -0.35f}});
        const float kick = Keyed(phase, {{0, 0}, {0.5f, -55}, {0.75f, 5}, {0.86f, -14}, {1, 0}});
        pose.Move(rig.hips, {0, height, -0.5f * fall});
        pose.Turn(rig.hips, {-80 * fall, 0, 0});
        pose.Turn(rig.head, {Keyed(phase, {{0, 0}, {0.25f, 24}, {0.5f, -10}, {0.7f, 10}, {0.9f, 0}}), 22 * fall, 0});
        pose.Turn(rig.scarf[0], {70 * fall, 0, 0});
        pose.Scale(rig.eyes, {1, Keyed(phase, {{0, 1}, {0.15f, 1.2f}, {0.4f, 1.2f}, {0.5f, 0.12f}}), 1});
        for (const Side& side : rig.sides) {
            Leg(side, {kick, 0, 20 * side.sign * fall}, 16 * fall);
            // Two steps up from the hand is the upper arm, which the rig does not store.
            pose.Turn(model.nodes[model.nodes[side.hand].parent].parent, {kick, 0, 62 * side.sign * fall});
        }
        Sadden();
    }

    /// Leaps twice with both fists flung wide.
    void Cheer(float phase) {
        const float beat = glm::fract(2 * phase);
        const float air = Jump(beat, 1.0f);
        pose.Turn(rig.head, {8 - 20 * air, 0, 7 * Wave(phase)});
        Beam(air);
        Trail(2 * phase, 0.5f);
        // Starts and ends at 0.2, so the two leaps join smoothly. The fists dip during the crouch
        // and are up by 0.38.
        const float raise = Keyed(beat, {{0, 0.2f}, {0.15f, 0}, {0.38f, 1}, {0.7f, 1}, {1, 0.2f}});
        for (const Side& side : rig.sides) {
            Hand(side, glm::mix(Vec3(0.9f, 1.9f, 0.7f), Vec3(1.9f, 3.4f + air, 0.5f), raise));
        }
    }

    /// Swings his hips and punches the air, left and right in turn.
    void Dance(float phase) {
        const float sway = Wave(2 * phase);
        const float hop = Hop(4 * phase);
        pose.Move(rig.hips, {0.24f * sway, 0.22f * hop, 0});
        pose.Stretch(Model::kRoot, 0.1f * hop - 0.07f);
        pose.Turn(rig.chest, {0, -16 * sway, 9 * sway});
        pose.Turn(rig.head, {-4, 10 * sway, -13 * Wave(2 * phase - 0.1f)});
        Beam(0.5f);
        Blink(phase, 0.5f);
        Trail(4 * phase, 0.4f);
        for (const Side& side : rig.sides) {
            // One side is at 1 while the other is at 0. The leg uses the square, so halfway
            // through the knee bends 15 degrees rather than 30.
            const float up = 0.5f + 0.5f * sway * side.sign;
            Leg(side, {-44 * up * up, 0, side.sign * 16 * up}, 60 * up * up);
            Hand(side, glm::mix(Vec3(0.6f, 1.8f, 0.6f), Vec3(2, 3.4f, 0.6f), up));
        }
    }

    /// Twirls in the air, then waves with the other hand on his hip.
    void Twirl(float phase) {
        // The leap takes the first 0.45 of the clip, which puts him in the air from about 0.10 to
        // 0.37. The wave begins at 0.36, as he lands.
        const float air = Jump(std::min(phase / 0.45f, 1.0f), 1.1f);
        const float wave = Keyed(phase, {{0.36f, 0}, {0.5f, 1}, {0.88f, 1}, {1, 0}});
        pose.Turn(rig.chest, {0, 0, 7 * wave});
        pose.Turn(rig.head, {-4 * wave, 0, 9 * wave});
        Beam(std::max(air, wave));
        Trail(3 * phase, 0.3f + 0.7f * air);
        const Vec3 spread{1.1f + air, 1.6f + 2.2f * air, 0.3f};
        Hand(rig.sides[0], glm::mix(spread, Vec3(0.85f, 1.65f, 0.2f), wave));
        Hand(rig.sides[1], glm::mix(spread, Vec3(1.5f + 0.35f * Wave(7 * phase), 3.3f, 0.7f), wave));
        // The spin is a full 360 degrees, so he ends facing forward and the clip can close. The
        // hands were placed before it and turn with the root.
        pose.Turn(Model::kRoot, {0, Keyed(phase, {{0.08f, 0}, {0.4f, 360}}), 0});
    }

    /// Slumps, sighs, shakes his head and scuffs a boot.
    void Sulk(float phase) {
        const float sigh = Keyed(phase, {{0, 0}, {0.25f, 1}, {0.45f, -0.3f}, {1, 0}});
        pose.Stretch(Model::kRoot, 0.05f * sigh - 0.03f);
        pose.Turn(rig.chest, {8 - 8 * sigh, 0, 0});
        pose.Turn(rig.head, {7 - 9 * sigh, 13 * Wave(3 * phase) * Keyed(phase, {{0.35f, 0}, {0.55f, 1}, {1, 0}}), 5});
        pose.Turn(rig.quiff, {16 - 12 * sigh, 0, 0});
        pose.Scale(rig.eyes, {1, 0.85f, 1});
        Leg(rig.sides[1], {14 * Wave(2 * phase), -14, 0}, 18);
        Sadden();
        Blink(phase, 0.42f);
        Trail(phase, 0);
        for (const Side& side : rig.sides) Hand(side, {0.8f, 1.1f + 0.3f * sigh, 0.5f});
    }

private:
    void Leg(const Side& side, Vec3 swing, float kneeDegrees) {
        // A negative x swings the thigh forward, and a positive knee angle folds the shin back.
        pose.Turn(side.thigh, swing);
        pose.Turn(side.shin, {kneeDegrees, 0, 0});
    }

    /// `target` is given for the right hand, and mirrored for the left.
    void Hand(const Side& side, Vec3 target) {
        Reach(model, pose, side.hand, target * Vec3(side.sign, 1, 1), {side.sign, -0.7f, -0.5f});
    }

    /// Turns his shoulders to the gun, but not his gaze, leans clear of it and puts both hands on it.
    void HoldGun() {
        constexpr float kTwistDegrees = 34;
        // The head hangs from the chest, so it is turned back by the same 34 degrees to keep its
        // gaze. Pack and scarf undo part of the twist: the pack keeps about 14 degrees.
        pose.Turn(rig.chest, {0, kTwistDegrees, 0});
        pose.Turn(rig.head, {0, -kTwistDegrees, 0});
        pose.Turn(rig.head, {-4, 0, 4});
        pose.Move(rig.hips, {-0.22f, 0, 0});
        pose.Turn(rig.pack, {0, -kTwistDegrees * 0.6f, 0});
        pose.Turn(rig.scarf[0], {0, -kTwistDegrees * 0.8f, 0});
        // The mount is a child of the root, so its position does not move with hips or chest. The
        // arms make up the difference, which is why this comes last.
        const Vec3 mount = model.nodes[rig.gunMount].position;
        Reach(model, pose, rig.sides[0].hand, mount + kLeftGrip, {-1, -1, 0.5f});
        Reach(model, pose, rig.sides[1].hand, mount + kRightGrip, {1, -0.4f, -1});
    }

    /// Crouches, springs and lands as `beat` goes from 0 to 1. Returns how near he is to the top, 0 to 1.
    float Jump(float beat, float height) {
        // He is off the ground for `beat` from 0.22 to 0.82; the clamp holds him down before and
        // after, while the stretch below squashes him for take-off and landing.
        const float air = Hop(std::clamp((beat - 0.22f) / 0.6f, 0.0f, 1.0f));
        pose.Move(rig.hips, {0, height * air, 0});
        pose.Stretch(
            Model::kRoot,
            Keyed(beat, {{0, 0}, {0.17f, -0.18f}, {0.3f, 0.12f}, {0.52f, 0}, {0.78f, 0.05f}, {0.88f, -0.15f}, {1, 0}}));
        for (const Side& side : rig.sides) Leg(side, {-14 * air, 0, 22 * side.sign * air}, 70 * air);
        return air;
    }

    /// The scarf, hair and backpack lag behind the body. With no `wind` the scarf hangs; at 1 it streams.
    void Trail(float cycles, float wind) {
        // Without wind the first two joints bend by 46 and 24 degrees, so the tails drop by 70 in
        // all. At full wind 14 degrees remain.
        pose.Turn(rig.scarf[0], {-46 + 32 * wind, 0, 0});
        pose.Turn(rig.scarf[1], {-24 * (1 - wind), 0, 0});
        for (size_t i = 0; i < rig.scarf.size(); ++i) {
            // The sway grows along the chain and a joint lags the one before by 0.22 of a cycle,
            // so a ripple runs to the tip.
            const float sway = (2 + 6 * wind) * (1 + 0.9f * i);
            pose.Turn(rig.scarf[i], {sway * Wave(cycles - 0.22f * i), sway * Wave(cycles - 0.22f * i + 0.3f), 0});
        }
        pose.Turn(rig.quiff, {(2 + 10 * wind) * Wave(cycles - 0.35f), 0, 0});
        // Adding 1 keeps this turn from going negative: at full wind the pack swings between 0 and
        // 22 degrees, to one side of its rest.
        pose.Turn(rig.pack, {11 * wind * (1 + Wave(cycles - 0.4f)), 0, 0});
    }

    void Blink(float phase, float at) {
        // Outside these keys the eyes keep their full height, so the blink lasts 0.09 of the clip.
        pose.Scale(rig.eyes, {1, Keyed(phase, {{at - 0.04f, 1}, {at, 0.08f}, {at + 0.05f, 1}}), 1});
    }

    void Beam(float joy) {
        pose.Scale(rig.smile, {1 + 0.15f * joy, 1 + 0.15f * joy, 1 + 0.15f * joy});
        pose.Move(rig.smile, {0, 0.02f * joy, 0.02f * joy});
        for (const Side& side : rig.sides) pose.Move(side.brow, {0, 0.04f * joy, 0.02f * joy});
    }

    void Sadden() {
        // Swaps the mouths by equal and opposite moves. Calling it twice in a frame would push the
        // frown too far out.
        pose.Move(rig.smile, {0, 0, -kHiddenMouthDepth});
        pose.Move(rig.frown, {0, 0, kHiddenMouthDepth});
        for (const Side& side : rig.sides) {
            // The sign drops the outer end of both brows and raises the inner one.
            pose.Turn(side.brow, {0, 0, -22 * side.sign});
            pose.Move(side.brow, {0, -0.05f, 0.03f});
        }
    }

    const Model& model;
    const TavroRig& rig;
    Pose& pose;
};

} // namespace

void AddTavroClips(Model& model, const TavroRig& rig) {
    constexpr float kRunSeconds = 0.56f;
    constexpr float kStepSeconds = 0.36f;
    // The inner function captures by reference, including the parameters of this call, so it is
    // valid only while AddClip runs and must not be kept. Whole numbers passed for veer or
    // direction become floats when the movement is called.
    const auto clip = [&](const char* name, float seconds, auto movement, auto... arguments) {
        model.AddClip(name, seconds,
                      [&](Pose& pose, float phase) { (Puppet(model, rig, pose).*movement)(phase, arguments...); });
    };
    clip("idle", 2.4f, &Puppet::Idle);
    clip("run", kRunSeconds, &Puppet::Run, 0);
    clip("run_left", kRunSeconds, &Puppet::Run, -1);
    clip("run_right", kRunSeconds, &Puppet::Run, 1);
    clip("step_left", kStepSeconds, &Puppet::Step, -1);
    clip("step_right", kStepSeconds, &Puppet::Step, 1);
    clip("die", 1, &Puppet::Die);
    clip("emote_one", 1.8f, &Puppet::Cheer);
    clip("emote_two", 2, &Puppet::Dance);
    clip("emote_three", 2.2f, &Puppet::Twirl);
    clip("emote_four", 3, &Puppet::Sulk);
}

} // namespace art
