/*
 * Moves agents over the baked mesh with a Detour crowd, once in each Phase::Agents step. A step
 * plans and steers the attached agents one by one, lets the crowd move them together, then pushes
 * them out of obstacles and writes their positions back to the objects. Agents are tied to the
 * crowd by index, so a new mesh or a lack of room means a new crowd to which they attach again. An
 * object that is not where the last step left it was moved from outside, and attaches afresh.
 */
#include "platform/navigation/Navigation.h"

#include <bit>

#include <recastnavigation/DetourCrowd.h>

#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

constexpr size_t kSmallestCrowd = 128;
/// Sets the grain of the crowd's search for neighbours.
constexpr float kUsualRadius = 1;
constexpr float kAgentHeight = 4;
/// An agent put further than this from the mesh is off it.
constexpr float kAttachReach = 2;
/// Agents brake for a point this far inside their stopping distance, so that they do get inside it.
constexpr float kBrakingSlack = 0.05f;
/// Nearer than this is there.
constexpr float kArrivalDistance = 0.02f;

bool HasArrived(const NavAgent& agent) {
    return agent.RemainingDistance() < std::max(agent.stoppingDistance, kArrivalDistance);
}

/// Ends the way where it meets an obstacle that holds its end, or else bends its first leg round the obstacle.
void Avoid(const Footprint& obstacle, std::vector<Vec3>& corners) {
    // The way must have at least two corners here. Without an entry the share is 1, and the end
    // stays where it was.
    if (obstacle.Contains(corners.back())) {
        const Vec3 before = corners[corners.size() - 2];
        corners.back() = Lerp(before, corners.back(), obstacle.Entry(before, corners.back()).value_or(1));
    } else if (obstacle.Entry(corners[0], corners[1])) {
        // The new corner becomes corners[1], the point Steer heads for.
        corners.insert(corners.begin() + 1, obstacle.CornerToRound(corners[0], corners[1]));
    }
}

void TurnToward(SceneObject& object, Vec3 direction, float mostDegrees) {
    if (std::abs(direction.x) + std::abs(direction.z) < kArrivalDistance) return;
    const Vec3 forward = object.Forward();
    // The signed angle on the ground from cross and dot product: facing (0, 0, 1) with direction
    // (1, 0, 0) gives atan2(1, 0), a turn of 90 degrees before the clamp.
    const float turn = std::atan2(forward.z * direction.x - forward.x * direction.z,
                                  forward.x * direction.x + forward.z * direction.z);
    object.SetRotation(AngleAxis(Clamp(Degrees(turn), -mostDegrees, mostDegrees), kUp) * object.Rotation());
}

} // namespace

Navigation::Navigation() {
    Engine::Current().On(Phase::Agents, [this] { Step(); });
}

Navigation::~Navigation() = default;

void Navigation::SetMesh(std::shared_ptr<NavMesh> next) {
    mesh = std::move(next);
    // The goal refers to a polygon of the old mesh, so it must be looked up again.
    lastDestination.reset();
    MakeCrowd();
}

void Navigation::Add(NavAgent& agent) {
    agents.push_back(&agent);
    // Detour's agent count is the crowd's capacity, not its present members. MakeCrowd attaches
    // this agent along with the rest.
    if (crowd && std::ssize(agents) > crowd->getAgentCount()) return MakeCrowd();
    Attach(agent);
}

void Navigation::Remove(NavAgent& agent) {
    Detach(agent);
    std::erase(agents, &agent);
}

void Navigation::MakeCrowd() {
    // The indices belong to the old crowd and must be given up before it goes.
    for (NavAgent* agent : agents) Detach(*agent);
    crowd.reset();
    if (!mesh) return;
    crowd = std::make_unique<dtCrowd>();
    // Room goes up in powers of two, so that crowds are seldom rebuilt: 128 agents get 128 places,
    // the 129th brings 256.
    const size_t room = std::max(std::bit_ceil(agents.size()), kSmallestCrowd);
    if (!crowd->init(int(room), kUsualRadius, &mesh->Polygons())) Fail("the navigation crowd could not be set up");
    for (NavAgent* agent : agents) Attach(*agent);
}

void Navigation::Attach(NavAgent& agent) {
    // Recorded even if no mesh is in reach, so Step tries again only once the object has moved.
    agent.placed = agent.Object().Position();
    const std::optional<NavPoint> place = mesh ? mesh->Locate(agent.placed, kAttachReach) : std::nullopt;
    if (!place) return;
    // The other parameters start at zero; Steer sets the ones that matter before the crowd's next
    // update.
    const dtCrowdAgentParams parameters{.height = kAgentHeight};
    agent.crowdIndex = crowd->addAgent(&place->position.x, &parameters);
}

void Navigation::Detach(NavAgent& agent) {
    if (agent.IsOnMesh()) crowd->removeAgent(agent.crowdIndex);
    agent.crowdIndex = -1;
}

NavPoint Navigation::PlaceOf(const NavAgent& agent) const {
    const dtCrowdAgent& member = *crowd->getAgent(agent.crowdIndex);
    return {member.corridor.getFirstPoly(), {member.npos[0], member.npos[1], member.npos[2]}};
}

void Navigation::Step() {
    if (!mesh) return;
    footprints.clear();
    for (const NavObstacle* obstacle : obstacles) footprints.emplace_back(*obstacle);

    for (NavAgent* agent : agents) {
        if (agent->Object().Position() != agent->placed) {
            Detach(*agent);
            Attach(*agent);
        }
        if (!agent->IsOnMesh()) continue;
        Plan(*agent);
        Steer(*agent);
    }
    crowd->update(kPhysicsStepSeconds, nullptr);
    for (NavAgent* agent : agents) {
        if (!agent->IsOnMesh()) continue;
        PushOutOfObstacles(*agent);
        // Read back from the object because the next step compares exactly, and a slight
        // difference would pass for a move from outside.
        agent->placed = agent->Object().SetPosition(PlaceOf(*agent).position).Position();
    }
}

void Navigation::Plan(NavAgent& agent) {
    agent.pathPending = false;
    if (!agent.destination) return;
    if (agent.destination != lastDestination) {
        lastDestination = agent.destination;
        lastGoal = mesh->Nearest(*agent.destination);
    }
    const NavPoint place = PlaceOf(agent);
    // With no goal on the mesh the way leads to where the agent already is.
    mesh->FindWay(place, lastGoal.value_or(place), agent.path.corners);
    for (const Footprint& footprint : footprints) Avoid(footprint.Widened(agent.radius), agent.path.corners);
}

void Navigation::Steer(NavAgent& agent) {
    dtCrowdAgent& member = *crowd->getEditableAgent(agent.crowdIndex);
    member.params.radius = agent.radius;
    member.params.collisionQueryRange = 2 * agent.radius + kUsualRadius;
    member.params.maxAcceleration = agent.acceleration;

    Vec3 velocity;
    Vec3 facing;
    if (agent.isStopped || !agent.destination || HasArrived(agent)) {
        // The crowd changes velocity no faster than the acceleration allows; clearing it makes the
        // agent stand at once.
        std::ranges::fill(member.vel, 0.0f);
        if (!agent.isStopped && agent.destination) facing = *agent.destination - agent.placed;
    } else {
        // From v² = 2ad: with 2.95 left, a stopping distance of 1 and an acceleration of 4, the
        // room is 2 and the speed at most 4. The room stays positive, since an agent inside its
        // stopping distance has arrived.
        const float brakingRoom = agent.RemainingDistance() - agent.stoppingDistance + kBrakingSlack;
        facing = Normalized(agent.path.corners[1] - agent.path.corners[0]);
        velocity = facing * std::min(agent.speed, std::sqrt(2 * agent.acceleration * brakingRoom));
    }
    crowd->requestMoveVelocity(agent.crowdIndex, &velocity.x);
    TurnToward(agent.Object(), facing, agent.angularSpeed * kPhysicsStepSeconds);
}

void Navigation::PushOutOfObstacles(NavAgent& agent) {
    for (const Footprint& footprint : footprints) {
        const Footprint barred = footprint.Widened(agent.radius);
        // Read for each obstacle, as the one before may have moved the agent.
        const NavPoint place = PlaceOf(agent);
        if (!barred.Contains(place.position)) continue;
        // The first exit that leads out is taken; if none does, the agent stays where it is for
        // this step.
        for (const Vec3& exit : barred.Exits(place.position)) {
            if (barred.Contains(mesh->Walk(place, exit))) continue; // That side is over the mesh's edge.
            dtCrowdAgent& member = *crowd->getEditableAgent(agent.crowdIndex);
            // The corridor tracks the polygon and npos the position. PlaceOf reads both, so they
            // must move together.
            member.corridor.movePosition(&exit.x, &mesh->Query(), crowd->getFilter(0));
            std::copy_n(member.corridor.getPos(), 3, member.npos);
            break;
        }
    }
}

} // namespace platform
