/*
 * Moves an opponent over the navigation mesh toward the heroes. The agent stays off from OnEnable
 * until SetNavMeshData; after that, the physics step picks a target, chases it and measures the
 * enemy's distance from the root along z. isPathSet and oldPos remember what was last sent to the
 * agent, which saves new path requests for a target that has hardly moved. An enemy that the level
 * counts as left behind dies through its health bar.
 */
#include "battle/units/Enemy.h"

#include <fmt/format.h>

#include "battle/health/HealthBarManager.h"
#include "battle/level/DebugLine.h"
#include "battle/level/GamePlayManager.h"
#include "foundation/utility/LogData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Queries.h"

namespace TavroZumbit {
namespace {

constexpr float kTurnDegreesPerSecond = 360;

bool HasArrived(const NavAgent& agent) {
    // An agent that is off the mesh or still waiting for its path doesn't count as arrived.
    return agent.IsOnMesh() && !agent.IsPathPending() && agent.RemainingDistance() < agent.stoppingDistance;
}

} // namespace

void Enemy::OnEnable() {
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
}

void Enemy::SetNavMeshData() {
    isMovetoPlayer = false;
    SetState(EnemyState::Idle);
    m_NavMeshAgent->speed = controllerClass.moveSpeed;
    // With acceleration equal to speed, the agent needs about one second to reach full speed.
    m_NavMeshAgent->acceleration = controllerClass.moveSpeed;
    m_NavMeshAgent->angularSpeed = kTurnDegreesPerSecond;
    m_NavMeshAgent->SetEnabled(true);
    // This also refills the health bar, which Initialized must have made by then.
    SetWeapon();
}

void Enemy::Halt() {
    if (!m_NavMeshAgent) return;
    m_NavMeshAgent->ResetPath();
    m_NavMeshAgent->isStopped = true;
    m_NavMeshAgent->SetEnabled(false);
}

void Enemy::OnPhysicsStep() {
    const GamePlayManager& level = *GamePlayManager::instance;
    if (!level.AllCharacter || IsDead() || !m_NavMeshAgent) return;

    NavAgent& agent = *m_NavMeshAgent;
    if (agent.IsEnabled()) {
        // Outside play the agent and the animation freeze together, and the rest of the step is
        // skipped.
        agent.isStopped = !level.IsPlaying();
        controllerAnim->speed = agent.isStopped ? 0 : 1;
        if (agent.isStopped) return;
    }

    SceneObject& root = level.Root();
    // A lone hero is chased directly; otherwise the goal is the group's root.
    targetPlayer = level.OwnPlayerData.size() == 1 ? level.OwnPlayerData.front()->Object() : root;
    Chase(agent, level.isMissileShootStart);

    distanceToTarget = Object().Position().z - root.Position().z;
    if (level.IsLeftBehind(distanceToTarget)) healthBarManager->Die(false);
}

void Enemy::Chase(NavAgent& agent, bool isLaunchUnderWay) {
    const Vec3 target = targetPlayer->Position();
    isMovetoPlayer = glm::distance(Object().Position(), target) <= controllerClass.MoveToPlayerRange;
    if (isInAttackRange) {
        // Forgetting the path makes MoveTowardTarget send a destination on every step in attack
        // range, even to a target that stands still.
        isPathSet = kNoPath;
        // In attack range the enemy keeps following, even during a punch or a missile launch; out
        // of range, either one holds back new orders.
        MoveTowardTarget(target);
    } else if (!attack.isAttacking && isMovetoPlayer && !isLaunchUnderWay) {
        SetState(HasArrived(agent) ? EnemyState::Idle : EnemyState::Walking);
        MoveTowardTarget(target);
    }
}

void Enemy::MoveTowardTarget(Vec3 newpos) {
    if (!m_NavMeshAgent->IsOnMesh()) return;
    // The distance is measured from the destination last sent, not from the last step, so slow
    // drift adds up: at 0.04 a step, the third step (0.12) exceeds the 0.1 tolerance and sends a
    // new one.
    if (isPathSet == kChasePath && glm::distance(newpos, oldPos) <= tolerance) return;
    oldPos = newpos;
    isPathSet = kChasePath;
    SendAgentTo(newpos);
}

void Enemy::MoveStraight(Vec3 newpos) {
    if (!m_NavMeshAgent->IsOnMesh() || isPathSet == kStraightPath) return;
    isPathSet = kStraightPath;
    SendAgentTo({Object().Position().x, newpos.y, newpos.z});
}

void Enemy::SendAgentTo(Vec3 destination) {
    m_NavMeshAgent->SetDestination(destination);
    m_NavMeshAgent->stoppingDistance = controllerClass.stopFollowDistance;
}

void Enemy::PrintFullPathDetails() const {
    for (const Vec3& corner : m_NavMeshAgent->Path().corners) {
        LogData::Log(fmt::format("{} goes by ({}, {}, {})", Object().name, corner.x, corner.y, corner.z));
    }
}

void Enemy::DrawFullPath() const {
    const std::vector<Vec3>& corners = m_NavMeshAgent->Path().corners;
    // Each pair of neighbouring corners is one leg, so a path with fewer than two corners draws
    // nothing.
    for (size_t i = 1; i < corners.size(); ++i) RaycastPathSegment(corners[i - 1], corners[i]);
}

void Enemy::RaycastPathSegment(Vec3 from, Vec3 to) {
    const auto hit =
        physics::Raycast(from, Normalized(to - from), glm::distance(from, to), MaskOf(AllLayers::Obstacles));
    DrawDebugLine(from, to, hit ? kDebugRed : kDebugGreen);
}

} // namespace TavroZumbit
