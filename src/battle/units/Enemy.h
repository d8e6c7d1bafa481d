#pragma once

#include "battle/units/Controller.h"
#include "platform/navigation/NavAgent.h"

namespace TavroZumbit {

/// An opponent. It waits until the heroes are in range, then chases them over the navigation mesh, and is removed
/// when they leave it behind.
class Enemy final : public Controller {
public:
    /// Readies the agent and arms the enemy, once it has been placed and initialised.
    void SetNavMeshData();
    /// Stops the agent for good.
    void Halt();

    // Aids for tuning a chase.

    void PrintFullPathDetails() const;
    void DrawFullPath() const;
    /// Draws one leg of a path, red if an obstacle stands on it.
    static void RaycastPathSegment(Vec3 from, Vec3 to);

    Ref<NavAgent> m_NavMeshAgent;

private:
    static constexpr int kNoPath = -1; ///< The next destination is sent, wherever it is.
    static constexpr int kStraightPath = 0;
    static constexpr int kChasePath = 1;

    Ref<SceneObject> targetPlayer;

public:
    int isPathSet = kNoPath;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void Chase(NavAgent& agent, bool isLaunchUnderWay);
    void MoveTowardTarget(Vec3 newpos);
    void MoveStraight(Vec3 newpos);
    void SendAgentTo(Vec3 destination);

    float tolerance = 0.1f; ///< How far the target must move to get a new destination.
    Vec3 oldPos;            ///< The destination last sent.
    NavPath currentPath;
};

} // namespace TavroZumbit
