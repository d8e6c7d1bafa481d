/*
 * Lets agents walk over a mesh built from a straight road and checks where they end up and what
 * they keep clear of. The fixture lays the road and builds the surface before each test; a test
 * then places agents and obstacles, sets destinations and runs the engine. Setting a destination
 * only asks for a path, and the walking happens as time passes. Expected places come from the
 * agents' common radius, speed and stopping distance.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "support/Frames.h"
#include "support/Near.h"

namespace platform {
namespace {

using namespace testing;

// Road and walls lie on this layer, the only one that the surface is built from.
constexpr int kRoadLayer = 6;

/// Three segments of road, from z -50 to 250, with their tops at height 0.
class Agents : public Test {
protected:
    Agents() {
        for (const float z : {0.0f, 100.0f, 200.0f}) AddBlock({0, -0.5f, z}, {28, 1, 100});
        surface.layers = MaskOf(kRoadLayer);
        // Must follow the blocks: the mesh is made from what stands there at this moment, so a
        // test that adds walls has to build again.
        surface.Build();
    }

    void AddBlock(Vec3 position, Vec3 size) {
        SceneObject& block = road.AddChild("block").SetPosition(position);
        block.layer = kRoadLayer;
        block.Add<BoxCollider>().size = size;
    }

    static NavAgent& Agent(Vec3 position) {
        auto& agent = SceneObject::Create("agent").SetPosition(position).Add<NavAgent>();
        agent.radius = 1;
        agent.speed = agent.acceleration = 10;
        agent.angularSpeed = 360;
        agent.stoppingDistance = 1;
        return agent;
    }

    static SceneObject& Box(Vec3 position) {
        SceneObject& box = SceneObject::Create("box").SetPosition(position);
        // The box reaches 3 from its middle along x and z, so an agent of radius 1 is kept 4 away.
        box.Add<NavObstacle>().size = {6, 8, 6};
        return box;
    }

    static Vec3 PlaceOf(const NavAgent& agent) { return agent.Object().Position(); }

    // Must stay the first member: the objects below are created when their members are
    // initialised, and they need an engine.
    Engine engine;
    SceneObject& road = SceneObject::Create("road");
    NavSurface& surface = SceneObject::Create("surface").Add<NavSurface>();
};

TEST_F(Agents, APackReachesAMovingTargetAndStaysOutOfItsBox) {
    SceneObject& group = Box({});
    std::vector<NavAgent*> pack;
    pack.reserve(12);
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        // Four columns at x -9, -3, 3 and 9, in rows at z 30, 80 and 130.
        pack.push_back(&Agent({float(i % 4) * 6 - 9, 0, 30 + float(row) * 50}));
    }
    std::vector<float> nearest(pack.size(), 1000);

    for (int step = 0; step < 1000; ++step) {
        // It runs, turns and weaves so far that its box hangs over the road's edges.
        group.SetPosition({12 * std::sin(float(step) / 60), 0, float(step) * 0.1f});
        group.SetRotation(Euler({0, float(step) / 5, 0}));
        for (NavAgent* agent : pack) agent->SetDestination(group.Position());
        engine.Step(kPhysicsStepSeconds);
        for (size_t i = 0; i < pack.size(); ++i) {
            // In the box's own axes, however it has turned, the larger of the two offsets tells
            // how far out the agent is: 3 for the box and 1 for the radius make 4, with 0.05 of
            // slack.
            const Vec3 offset = glm::abs(group.ToLocal(PlaceOf(*pack[i])));
            ASSERT_GT(std::max(offset.x, offset.z), 3.95f) << "agent " << i << ", step " << step;
            ASSERT_LT(std::abs(PlaceOf(*pack[i]).x), 14);
            nearest[i] = std::min(nearest[i], std::max(offset.x, offset.z));
        }
    }
    // Each agent has at some step come within its stopping distance of 1 from the nearest place it
    // may stand, 4 + 1 = 5.
    EXPECT_THAT(nearest, Each(Lt(5.1f)));
}

TEST_F(Agents, TheyHaltJustInsideTheirStoppingDistanceAndFaceTheirDestination) {
    NavAgent& agent = Agent({0, 0, 140});
    agent.stoppingDistance = 20;
    agent.SetDestination({0, 0, 60});
    EXPECT_TRUE(agent.IsPathPending());
    RunSeconds(3);
    EXPECT_FALSE(agent.IsPathPending());
    // The first second covers 5 while speeding up and the next two cover 20, so it is at 140 - 25
    // = 115.
    EXPECT_NEAR(PlaceOf(agent).z, 115, 0.5f) << "one second to reach its speed";
    EXPECT_THAT(agent.Object().Forward(), IsNear(-kForward));

    RunSeconds(6);
    // The distance left ends below the stopping distance, not at it, so that a plain less-than
    // comparison can tell an arrival.
    EXPECT_THAT(agent.RemainingDistance(), AllOf(Gt(19.8f), Lt(20)));
    const Vec3 halt = PlaceOf(agent);
    EXPECT_THAT(halt, IsWithin(0.2f, Vec3(0, 0, 80)));
    EXPECT_NEAR(halt.y, 0, 0.002f);

    // Only 5 away and so already within the stopping distance of 20: the agent turns where it
    // stands. A quarter turn takes 0.25 seconds at 360 degrees a second.
    agent.SetDestination(halt + kRight * 5.0f);
    RunSeconds(0.5f);
    EXPECT_THAT(PlaceOf(agent), IsNear(halt));
    EXPECT_THAT(agent.Object().Forward(), IsNear(kRight));
}

TEST_F(Agents, StoppingKeepsTheDestinationAndResettingDropsIt) {
    NavAgent& agent = Agent({});
    agent.SetDestination({0, 0, 200});
    RunSeconds(1);
    agent.isStopped = true;
    const Vec3 stopped = PlaceOf(agent);
    RunSeconds(1);
    // A stopped agent does not coast, although it was at speed a moment ago.
    EXPECT_THAT(PlaceOf(agent), IsNear(stopped));

    agent.isStopped = false;
    RunSeconds(1);
    const Vec3 resumed = PlaceOf(agent);
    // From rest, one second at an acceleration of 10 covers about 5.
    EXPECT_GT(resumed.z, stopped.z + 4);

    agent.ResetPath();
    RunSeconds(1);
    EXPECT_THAT(PlaceOf(agent), IsNear(resumed));
}

TEST_F(Agents, TheyAttachWhenTheSurfaceReturnsAndTheMeshOutlivesTheRoad) {
    surface.SetEnabled(false);
    std::vector<NavAgent*> crowd;
    crowd.reserve(100);
    for (int i = 0; i < 100; ++i) crowd.push_back(&Agent({10, 0, float(i) * 2}));
    NavAgent& beyond = Agent({0, 0, 260});
    EXPECT_FALSE(crowd[0]->IsOnMesh());
    // With no road left to build from, the mesh that comes back can only be the one built by the
    // fixture.
    road.Destroy();
    RunFrames(2);

    surface.SetEnabled(true);
    for (int i = 0; i < 100; ++i) crowd.push_back(&Agent({-10, 0, float(i) * 2}));
    // Both halves of the crowd count: those that waited for the surface and those made after its
    // return.
    EXPECT_THAT(crowd, Each(Property(&NavAgent::IsOnMesh, true)));
    EXPECT_FALSE(beyond.IsOnMesh());

    beyond.Object().SetPosition({0, 0, 220});
    beyond.SetDestination({0, 0, 400});
    RunSeconds(6);
    // The destination lies past the road's end at 250, so it goes as far as the mesh allows.
    EXPECT_THAT(PlaceOf(beyond), IsWithin(0.2f, Vec3(0, 0, 248.5f)));
}

TEST_F(Agents, TheyFindTheirWayRoundWallsAndObstacles) {
    // This wall spans x -14 to 6 and leaves a way round on the right; the next spans -15 to 15 and
    // closes the road, which is 28 wide.
    AddBlock({-4, 2, 20}, {20, 4, 1});
    AddBlock({0, 2, 100}, {30, 4, 1});
    surface.Build();
    // Placed after the build, and still avoided: an obstacle works on the finished mesh.
    Box({0, 0, 60});
    const struct {
        Vec3 from, to, end;
    } cases[] = {{{-10, 0, 0}, {-10, 0, 40}, {-10, 0, 40}}, // Round a wall
                 {{0, 0, 50}, {0, 0, 70}, {0, 0, 70}},      // Round the box
                 {{0, 0, 40}, {0, 0, 60}, {0, 0, 56}},      // Up to the box
                 {{5, 0, 80}, {5, 0, 120}, {5, 0, 99}}};    // Up to a wall across the road
    for (const auto& [from, to, end] : cases) {
        NavAgent& agent = Agent(from);
        agent.SetDestination(to);
        RunSeconds(10);
        EXPECT_THAT(PlaceOf(agent), IsWithin(1.6f, end));
        // Holds for unreachable destinations too, so the distance is measured to the end of the
        // path. The agent that halts near 56 is still about 4 from its goal at 60.
        EXPECT_LT(agent.RemainingDistance(), agent.stoppingDistance);
        // Otherwise it would stand in the way of the next ones.
        agent.SetEnabled(false);
    }
}

TEST_F(Agents, TheyKeepApart) {
    NavAgent* const pair[] = {&Agent({-5, 0, 0}), &Agent({-5.1f, 0, 0.1f})};
    for (NavAgent* agent : pair) agent->SetDestination({0, 0, 200});
    RunSeconds(3);
    // They start about 0.14 apart and must be pushed to the sum of their radii, 2, less a little
    // slack.
    EXPECT_GT(glm::distance(PlaceOf(*pair[0]), PlaceOf(*pair[1])), 1.9f);
}

} // namespace
} // namespace platform
