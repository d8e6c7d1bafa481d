/*
 * Moves colliders through exact numbers of physics steps and compares the contacts that were
 * reported, by text and in order, with what geometry demands. A listening component is added to
 * the objects of interest; the engine calls it during a step, it writes down what it hears, and
 * the test takes the list afterwards. The fixture's helpers make solid boxes, triggers, thin
 * sheets and fast shots. Ray and overlap queries and the shapes themselves are checked directly,
 * without listeners.
 */
#include "platform/physics/ContactListener.h"
#include "platform/physics/Queries.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

/// Writes down every contact that it hears of.
struct Ear final : Component, ContactListener {
    std::vector<std::string> heard;
    Vec3 heardAt; ///< Where its object was at the latest one.
    Vec3 point;
    // Switches the object off from within the callback, so the engine has to cope with a collider
    // that vanishes in the middle of a step.
    bool isSpentByContact = false;

    // Empties the list as it hands it over, so the next check sees only newer contacts.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    void OnTriggerEnter(Collider& other) override { Hear("enter ", other); }
    void OnTriggerStay(Collider& other) override { Hear("stay ", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override {
        point = collision.point;
        Hear("hit ", collision.other);
    }
    void OnCollisionStay(const Collision& collision) override { Hear("press ", collision.other); }
    void OnCollisionExit(const Collision& collision) override { Hear("leave ", collision.other); }

    void Hear(const std::string& what, Collider& other) {
        heard.push_back(what + other.Object().name);
        // Noted during the callback, since a shot that goes on flying will be elsewhere when the
        // step ends.
        heardAt = Object().Position();
        if (isSpentByContact) Object().SetActive(false);
    }
};

class Physics : public Test {
protected:
    void Step(int count = 1) {
        // Each call advances by exactly one physics step, which is what makes counts of stay
        // contacts predictable.
        for (int i = 0; i < count; ++i) engine.Step(kPhysicsStepSeconds);
    }

    template <class Kind = BoxCollider>
    static Kind& Solid(std::string name, Vec3 position = {}) {
        return SceneObject::Create(std::move(name)).SetPosition(position).Add<Kind>();
    }

    template <class Kind = BoxCollider>
    static Kind& Trigger(std::string name, Vec3 position = {}) {
        Kind& collider = Solid<Kind>(std::move(name), position);
        collider.isTrigger = true;
        return collider;
    }

    static BoxCollider& Sheet(std::string name, float z) {
        BoxCollider& sheet = Solid(std::move(name), {0, 0, z});
        // Its faces lie only 0.01 either side of z, far less than a shot flies in one step.
        sheet.size = {10, 10, 0.02f};
        return sheet;
    }

    /// A trigger of radius 0.1 that flies along +z at 200 a second, and is spent by its first contact.
    template <class Kind = SphereCollider>
    static Ear& Shot(Vec3 position = {}) {
        Kind& collider = Trigger<Kind>("shot", position);
        collider.radius = 0.1f;
        // The force acts for a single step of 0.02 seconds, which gives 10,000 * 0.02 = 200 a
        // second, or 4 units a step.
        collider.Object().template Add<RigidBody>().AddForce(kForward * 10'000.0f);
        Ear& ear = collider.Object().template Add<Ear>();
        ear.isSpentByContact = true;
        return ear;
    }

    Engine engine;
};

TEST_F(Physics, AFastShotNeverPassesAThinCollider) {
    for (const float approach : {0.0f, 0.7f}) {
        // Steps of 0.13 over 8 units, two steps of flight, place the sheet at many different
        // points between a shot's successive positions.
        for (float z = 1000; z < 1008; z += 0.13f) {
            SceneObject& sheet = Sheet("sheet", z).Object();
            Ear* const shots[] = {&Shot({-1, 0, 990}), &Shot<CapsuleCollider>({1, 0, 990})};
            // Eight steps carry a shot 32 units, from 990 to 1022, past the furthest sheet.
            for (int step = 0; step < 8; ++step) {
                Step();
                // Set directly between steps, so the sheet can jump over a shot without a step
                // that shows them touching.
                sheet.SetPosition(sheet.Position() - kForward * approach);
            }
            for (Ear* shot : shots) {
                EXPECT_THAT(shot->heard, ElementsAre("enter sheet")) << "z = " << z << ", approach = " << approach;
                if (approach == 0) {
                    // The shot touches when its centre is its radius of 0.1 before the sheet's
                    // face, which is 0.01 before z. This holds only for a sheet that stays put.
                    EXPECT_NEAR(shot->heardAt.z, z - 0.11f, 0.005f);
                }
                shot->Object().Destroy();
            }
            sheet.Destroy();
            // Lets the destroyed objects leave the simulation before the next round.
            Step();
        }
    }
}

TEST_F(Physics, AShotMeetsTheNearestThingFirstAndNothingOnceSpent) {
    // Made before the near one, so a report in order of age would name the wrong sheet. Both lie
    // within the first step's 4 units.
    Ear& far = Sheet("far", 3).Object().Add<Ear>();
    Ear& near = Sheet("near", 1).Object().Add<Ear>();
    Ear& spent = Shot();
    Step(2);
    EXPECT_THAT(spent.heard, ElementsAre("enter near"));
    EXPECT_THAT(near.heard, ElementsAre("enter shot"));
    EXPECT_THAT(far.heard, IsEmpty());

    Ear& piercing = Shot();
    piercing.isSpentByContact = false;
    Step(2);
    EXPECT_THAT(piercing.heard, ElementsAre("enter near", "enter far", "exit far", "exit near"));
    // Two steps at 4 units each. A force that lasted would have doubled the speed in the second
    // step and brought it to 12.
    EXPECT_THAT(piercing.Object().Position(), IsNear(Vec3(0, 0, 8))) << "the force acted once";
}

TEST_F(Physics, AShotThatStartsInsideSomethingMeetsIt) {
    Solid<CapsuleCollider>("robot");
    Ear& shot = Shot({0, 0, 0.2f});
    Step();
    EXPECT_THAT(shot.heard, ElementsAre("enter robot"));
    // Reported at its starting place, before it has moved.
    EXPECT_THAT(shot.heardAt, IsNear(Vec3(0, 0, 0.2f)));
}

TEST_F(Physics, AContactEntersOnceStaysAndExits) {
    BoxCollider& volume = Trigger("volume");
    Ear& ear = volume.Object().Add<Ear>();
    SceneObject& gate = Trigger("gate", {0, 0, 0.9f}).Object();
    Step(2);
    EXPECT_THAT(ear.Take(), ElementsAre("enter gate", "stay gate"));

    volume.size = Vec3(2);
    Step(500);
    // Resizing a collider during a contact neither ends the contact nor starts it again.
    EXPECT_THAT(ear.Take(), AllOf(SizeIs(500), Each("stay gate")));

    gate.SetPosition({0, 0, 3});
    // The second step shows that the exit is told once.
    Step(2);
    EXPECT_THAT(ear.Take(), ElementsAre("exit gate"));

    gate.SetLocalScale(5);
    Step();
    gate.SetActive(false);
    Step();
    gate.SetActive(true);
    Step();
    // Switching the gate off brings no exit, and switching it on again counts as a new contact.
    EXPECT_THAT(ear.Take(), ElementsAre("enter gate", "enter gate"));
}

TEST_F(Physics, AContactReachesTheCollidersObjectAndItsBodys) {
    SceneObject& root = SceneObject::Create("root");
    RigidBody& rootBody = root.Add<RigidBody>();
    SceneObject& unit = root.AddChild("unit");
    unit.Add<RigidBody>().isKinematic = rootBody.isKinematic = true;
    SceneObject& torso = unit.AddChild("torso");
    torso.Add<CapsuleCollider>();
    // Overlaps the torso of the same body; the lists below show that parts of one body do not
    // report each other.
    unit.AddChild("own reach").Add<SphereCollider>().isTrigger = true;
    BoxCollider& rock = Solid("rock", {0, 0, 10});
    // Lifts the rock so that it meets only the top of the torso, which makes the height of the
    // contact point worth checking.
    rock.center = {0, 1.4f, 0};
    Step();
    Ear* const ears[] = {&root.Add<Ear>(), &unit.Add<Ear>(), &torso.Add<Ear>(), &rock.Object().Add<Ear>()};

    rootBody.MovePosition({0, 0, 9.6f});
    // The move takes effect at once, before any step, and carries the children along.
    EXPECT_THAT(torso.Position(), IsNear(Vec3(0, 0, 9.6f)));
    Step(2);
    // Only the nearest body above the collider hears of it, not a body further up.
    EXPECT_THAT(ears[0]->Take(), IsEmpty());
    EXPECT_THAT(ears[1]->Take(), ElementsAre("hit rock", "press rock"));
    EXPECT_THAT(ears[2]->Take(), ElementsAre("hit rock", "press rock"));
    // The other side is told of the collider's own object, the torso, not of the body that owns
    // it.
    EXPECT_THAT(ears[3]->Take(), ElementsAre("hit torso", "press torso"));
    EXPECT_THAT(ears[1]->point, IsWithin(0.11f, Vec3(0, 0.9f, 9.6f)));

    rock.isTrigger = true;
    Step();
    // The change ends the solid contact and begins a trigger contact within the same step.
    EXPECT_THAT(ears[1]->Take(), ElementsAre("leave rock", "enter rock"));
}

TEST_F(Physics, ContactsFollowTheLayerMatrixAndComeOldestFirst) {
    // The order within a pair does not matter: layer 0 meets 8 and 9 but no longer itself, so
    // `second` goes unheard at first.
    Use<Layers>().MeetOnly({{0, 8}, {9, 0}});
    Ear& ear = Trigger("volume").Object().Add<Ear>();
    SceneObject& gone = Solid("gone").Object();
    Solid("first", {0, 0, 0.5f}).Object().layer = 9;
    SceneObject& second = Solid("second", {0, 0, -0.5f}).Object();
    // Leaves before `third` is made. If the newcomer were put in the vacated place, it would come
    // ahead of `first`.
    gone.SetActive(false);
    Solid("third").Object().layer = 8;
    Step();
    EXPECT_THAT(ear.Take(), ElementsAre("enter first", "enter third"));

    second.layer = 8;
    Step();
    // Now on a layer that meets the volume, `second` is older than `third` and so is heard before
    // it.
    EXPECT_THAT(ear.Take(), ElementsAre("stay first", "enter second", "stay third"));
}

TEST_F(Physics, RaysAndOverlapsSeeTriggersWhereTheyAreNow) {
    BoxCollider& wall = Sheet("wall", 30);
    auto& ball = Trigger<SphereCollider>("ball", {50, 0, 0});
    Step();
    // Moved after the last step; the queries below must find it here without another one.
    ball.Object().SetPosition({0, 0, 10}).SetLocalScale(4).layer = 9;

    const auto hit = physics::Raycast({}, kForward * 3.0f, 100, kEveryLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &ball);
    // The ball's radius has grown to 2, so its near side is at 10 - 2 = 8. The direction's length
    // of 3 does not stretch the distance.
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 8)));
    EXPECT_NEAR(physics::Raycast({}, kForward, 100, MaskOf(0))->distance, 29.99f, 0.001f);
    // This ray is about 2.12 from the ball's middle: within its bounding box but outside its
    // radius of 2.
    EXPECT_EQ(physics::Raycast({1.5f, 1.5f, 0}, kForward, 100, kEveryLayer)->collider, &wall);
    EXPECT_FALSE(physics::Raycast({}, kForward, 7.9f, kEveryLayer));

    // From z 21 the wall's face is 8.99 away and the ball's surface 9, so 9.1 reaches both and 8.9
    // neither.
    EXPECT_THAT(physics::OverlapSphere({0, 0, 21}, 9.1f, kEveryLayer), ElementsAre(&wall, &ball));
    EXPECT_THAT(physics::OverlapSphere({0, 0, 21}, 9.1f, MaskOf(9)), ElementsAre(&ball));
    EXPECT_THAT(physics::OverlapSphere({0, 0, 21}, 8.9f, kEveryLayer), IsEmpty());
}

TEST_F(Physics, ShapesFollowPoseAndScale) {
    auto& flame = Trigger<CapsuleCollider>("flame", {10, 0, 0});
    flame.axis = Axis::Z;
    flame.center = {0, 0, 2};
    flame.height = 4;
    flame.Object().SetRotation(Euler({0, 90, 0})).SetLocalScale(2);

    // The turn lays the z axis along x. Doubled, the centre is 4 away and the length is 8, so the
    // capsule runs from x 10 to 18 with a radius of 1.
    EXPECT_THAT(flame.WorldBounds().min, IsNear(Vec3(10, -1, -1)));
    EXPECT_THAT(flame.WorldBounds().max, IsNear(Vec3(18, 1, 1)));
    EXPECT_THAT(flame.ClosestPoint({30, 0, 0}), IsNear(Vec3(18, 0, 0)));
    EXPECT_THAT(flame.ClosestPoint({13, 9, 0}), IsNear(Vec3(13, 1, 0)));
    // A point inside the shape is its own closest point.
    EXPECT_THAT(flame.ClosestPoint({13, 0.5f, 0}), IsNear(Vec3(13, 0.5f, 0)));
}

} // namespace
} // namespace platform
