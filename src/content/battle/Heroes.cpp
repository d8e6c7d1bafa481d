// Tavro and Zumbit.

#include "battle/units/CarController.h"
#include "battle/units/EnemyTriggerer.h"
#include "battle/units/Player.h"
#include "battle/units/WheelEffects.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TwoBoneIk.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit {
namespace {

// Width, height and length of the hit boxes. The height also goes to UnitBody, so changing it
// moves the health bar and the aim point: Tavro's 5.3 puts them at 6.2 and 2.65.
const Vec3 kTavroSize{2.4f, 5.3f, 2.4f};
const Vec3 kZumbitSize{3.4f, 4, 5};
/// Reaches the robots that have halted at the group's box.
const Vec3 kMeleeRange{7, 8, 9};

/// Raises dust behind a hero and tells his animator while he is on the move, whatever moves him.
class Odometer final : public Component {
public:
    explicit Odometer(Ref<ParticleSystem> dust) : dust(dust) {}

private:
    // Starts from where the hero stands, so that the first step does not take his starting place
    // for a movement.
    void OnFirstFrame() override { lastPosition = Object().Position(); }
    // Compares the place at this physics step with that at the last one. The comparison is exact,
    // so the slightest shift counts, while turning on the spot does not. The position is in the
    // world, so being carried along by a parent counts as well.
    void OnPhysicsStep() override {
        const Vec3 position = Object().Position();
        dust->emits = std::exchange(lastPosition, position) != position;
        // Set for both heroes, though only Zumbit's animator has transitions that depend on it.
        Object().Get<Animator>().SetBool("isUnderWay", dust->emits);
    }

    Ref<ParticleSystem> dust;
    Vec3 lastPosition;
};

/// `track` is the width of what touches the road, and `heel` how far back that is.
void AddDust(MeshRenderer& body, float track, float heel) {
    constexpr float kPuffsForEachUnit = 7;
    // The rate follows the width, so that both heroes' dust looks equally dense: 1.2 units give
    // 8.4 puffs and 3 units give 21.
    ParticleSettings puffs = particles::Stream(particles::Dust(0, 3), track * kPuffsForEachUnit);
    // A box with width only: the puffs start along a line across the hero's track.
    puffs.from.box = {track, 0, 0};
    SceneObject& object = body.Object();
    object.Add<Odometer>(pieces::Point(object, "Dust", {0, 0.5f, -heel}).Add<ParticleSystem>(puffs));
}

/// Gives a hero a body of his own, the volume in which he is hit, and the one in which robots punch him.
RigidBody& AddVolumes(Controller& hero, Vec3 size) {
    SceneObject& root = hero.Object();
    // The range needs an object of its own, since a layer belongs to a whole object and the two
    // volumes must meet different things.
    SceneObject& range = root.AddChild("Range");
    range.Add<EnemyTriggerer>().Controller = hero;
    hero.allCollider = {pieces::StandingTrigger(root.AddChild("HitBox"), AllLayers::Player, size),
                        pieces::StandingTrigger(range, pieces::kRangeLayer, kMeleeRange)};
    auto& body = root.Add<RigidBody>();
    body.isKinematic = true;
    return body;
}

// Lets the arm reach for a target that hangs on the body under the hand's name, "HandLTarget" for
// "HandL". The model must have a node with the name of the hand.
TwoBoneIk& AddArm(MeshRenderer& body, const std::string& hand) {
    auto& arm = body.Object().Add<TwoBoneIk>(body, hand);
    arm.target = body.Object().AddChild(hand + "Target");
    return arm;
}

void AnimateTavro(Animator& animator) {
    // Running and dragging reach 1 on each axis; the joystick never passes a tenth.
    constexpr float kStroll = 0.1f;
    // The inner points give the joystick's small values full strides. Without them an input of (0,
    // 0.1) would be nearly all idle; with them it is exactly "run". The outer points serve the
    // segments where the axes reach 1.
    animator.Blend("move", "xMove", "zMove",
                   {{"idle", {0, 0}},
                    {"run", {0, 1}},
                    {"run_left", {-1, 1}},
                    {"run_right", {1, 1}},
                    {"step_left", {-1, 0}},
                    {"step_right", {1, 0}},
                    {"run", {0, kStroll}},
                    {"run", {0, -kStroll}},
                    {"step_left", {-kStroll, 0}},
                    {"step_right", {kStroll, 0}}});
    animator.Once("die");
    // No transition leads out of this state, so the pose at the end of the fall remains.
    animator.GoTo("die").When("isDie", true);
}

// UnitBody has to come early: it sets the animator and the aim point, which are used further down.
void BuildTavro(SceneObject& root) {
    auto& tavro = root.Add<Player>();
    tavro.controllerName = ControllerName::Tavro;
    MeshRenderer& body = pieces::UnitBody(tavro, "tavro", kTavroSize.y);
    tavro.PlayerMaterial = body;
    tavro._characterRigidbody = AddVolumes(tavro, kTavroSize);
    AnimateTavro(*tavro.controllerAnim);
    AddDust(body, 1.2f, 0.8f);

    tavro.LeftHandIK = AddArm(body, "HandL");
    tavro.RightHandIK = AddArm(body, "HandR");
    tavro.LeftHandIKTarget = tavro.LeftHandIK->target;
    tavro.RightHandIKTarget = tavro.RightHandIK->target;
    tavro.LeftHandTrans = body.Node("HandL");
    tavro.RightHandTrans = body.Node("HandR");

    // Created once beneath the aim point and kept, so that it moves with Tavro and can be used
    // again for later coins.
    tavro.CoinCollectAnim = Template{"Effects/CoinCollect"}.Instantiate(*tavro.BullateTarget).Get<ParticleSystem>();
}

void BuildZumbit(SceneObject& root) {
    auto& car = root.Add<CarController>();
    car.controllerName = ControllerName::Formula1;
    MeshRenderer& body = pieces::UnitBody(car, "zumbit", kZumbitSize.y);
    car.CarMaterial = body;
    car.carRigidbody = AddVolumes(car, kZumbitSize);
    // Valid only after UnitBody, which finds the gun's mount on the model.
    car.weaponPos = car.gunEquipPosition;

    Animator& animator = *car.controllerAnim;
    animator.Loop("idle");
    animator.Loop("drive");
    // The Odometer that AddDust puts on the same object sets this flag, so wheels and dust start
    // and stop together.
    animator.GoTo("drive").When("isUnderWay", true);
    animator.GoTo("idle").When("isUnderWay", false);
    AddDust(body, 3, 2.2f);

    // One tyre on each side, at x = -1.35 and x = 1.35, each with its own trail.
    for (const float side : {-1.0f, 1.0f}) {
        auto& wheel = pieces::Point(body.Object(), "RearTyre", {side * 1.35f, 0.05f, -1.4f}).Add<WheelEffects>();
        wheel.skidTrailPf = {"Effects/SkidTrail"};
        car._wheelEffects.emplace_back(wheel);
    }
}

} // namespace

void AddHeroTemplates(TemplateLibrary& library) {
    library.Add("Heroes/Tavro", BuildTavro);
    library.Add("Heroes/Zumbit", BuildZumbit);
}

} // namespace TavroZumbit
