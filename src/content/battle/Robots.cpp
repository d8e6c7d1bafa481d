// The wind-up robots, the three bosses, and the coin that they drop.

#include "battle/level/EnemyKillCoin.h"
#include "battle/units/Enemy.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Entrance.h"
#include "content/battle/Pieces.h"
#include "content/battle/RobotLooks.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit {
namespace {

struct Robot {
    const char* name;
    const char* model;
    float height;
    float radius; ///< Of the volume in which it is hit.
    bool isBoss = false;
};

constexpr Robot kRobots[] = {
    {"Robots/Small", "robot_small", 4.2f, 1.6f},        {"Robots/Gunner", "robot_gunner", 5.5f, 1.6f},
    {"Robots/Thrower", "robot_thrower", 5, 1.8f},       {"Robots/Medium", "robot_medium", 6.1f, 2.3f},
    {"Robots/Large", "robot_large", 7.5f, 3},           {"Bosses/Ringmaster", "boss_ringmaster", 9.2f, 3.2f, true},
    {"Bosses/Bandit", "boss_bandit", 8.7f, 3.2f, true}, {"Bosses/Clockmaker", "boss_clockmaker", 8.6f, 3.2f, true},
};

/// Robots jostle a little closer than they can be hit.
constexpr float kAgentRadiusShare = 0.85f;
/// Ends the fall just before the robot is removed, so that it bursts first.
constexpr float kFallSpeed = 1.3f;
/// The height for which the burst effect is made.
constexpr float kBurstHeight = 4.2f;

void Burst(const Enemy& enemy, const Robot& robot) {
    const Template effect{robot.isBoss ? "Effects/BossBurst" : "Effects/RobotBurst"};
    SceneObject& burst = effect.Instantiate(enemy.BullateTarget->Position(), {});
    if (!robot.isBoss) burst.SetLocalScale(robot.height / kBurstHeight);
    enemy.controllerAnim->Object().SetActive(false);
}

void Animate(Enemy& enemy, const Robot& robot) {
    Animator& animator = *enemy.controllerAnim;
    animator.loopOffset = Dice().Float(0, 1);
    animator.Loop("idle");
    animator.Loop("walk");
    animator.Once("punch").OnStart([] { pieces::Ring("punch", 0.6f); });
    animator.Once("throw");
    animator.Once("die").Speed(kFallSpeed).OnEnd([&enemy, &robot] { Burst(enemy, robot); });

    animator.GoTo("die").When("isDie", true).Over(0.05f);
    animator.GoTo("idle").When("EnemyState", int(EnemyState::Idle));
    animator.GoTo("walk").When("EnemyState", int(EnemyState::Walking));
    animator.GoTo("punch").When("EnemyState", int(EnemyState::Punch)).Over(0.03f);
    animator.GoTo("throw").When("EnemyState", int(EnemyState::Throw));
}

void BuildRobot(SceneObject& root, const Robot& robot) {
    auto& enemy = root.Add<Enemy>();
    enemy.controllerName = ControllerName::Enemy;
    MeshRenderer& body = pieces::UnitBody(enemy, robot.model, robot.height);
    // A crowd is drawn twice as fast without real shadows.
    body.castsShadows = robot.isBoss;
    pieces::BlobShadow(body.Object(), Vec2{3.2f, 3.8f} * robot.radius);
    Animate(enemy, robot);
    enemy.controllerAnim->Object().Add<Entrance>([&enemy] { return enemy.controllerClass.obstacleType; });
    if (robot.isBoss) AddBossPresence(enemy, robot.radius);

    // It keeps its full width up to the height of the car's gun.
    SceneObject& hitBox = root.AddChild("HitBox");
    hitBox.layer = int(AllLayers::Enemy);
    auto& capsule = hitBox.Add<CapsuleCollider>();
    capsule.radius = robot.radius;
    capsule.height = robot.height + robot.radius;
    capsule.center = kUp * (robot.height / 2);
    enemy.allCollider = {capsule};

    enemy.m_NavMeshAgent = root.Add<NavAgent>();
    enemy.m_NavMeshAgent->radius = robot.radius * kAgentRadiusShare;
}

void BuildCoin(SceneObject& root) {
    SceneObject& coin = pieces::Mesh(root, "coin").Object();
    // Its spin goes the shortest way to facing forward, and both of its faces are alike.
    coin.SetLocalPosition(kUp * 1.5f).SetLocalRotation(AngleAxis(181, kUp)).SetLocalScale(1.3f);
    root.Add<EnemyKillCoin>().coinTransform = coin;
    pieces::Sound(root, "coin", 0.3f);
}

} // namespace

void AddRobotTemplates(TemplateLibrary& library) {
    for (const Robot& robot : kRobots)
        library.Add(robot.name, [&robot](SceneObject& root) { BuildRobot(root, robot); });
    library.Add("KillCoin", BuildCoin);
}

} // namespace TavroZumbit
