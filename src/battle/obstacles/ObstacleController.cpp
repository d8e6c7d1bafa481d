/*
 * Runs an obstacle from its entry to its removal. Each frame it may roll towards the group, and it
 * removes itself once left behind. Hits lower its health and break its pieces until Die releases
 * the booster, fires the blast and destroys it after a short pause, while DieObstacle removes it
 * at once. Both endings share isDie, so only the first takes effect.
 */
#include "battle/obstacles/ObstacleController.h"

#include <fmt/format.h>

#include "battle/boosters/BoosterManager.h"
#include "battle/health/Flinch.h"
#include "battle/level/Blast.h"
#include "battle/level/GamePlayManager.h"
#include "foundation/StaticData.h"
#include "platform/paint/WorldText.h"
#include "platform/physics/Collider.h"

namespace TavroZumbit {
namespace {

// Rolling half a unit turns the body by 25 degrees.
constexpr float kRollDegreesPerUnit = 50;
/// A broken obstacle stays this long, for its last pulse.
constexpr float kBreakSeconds = 0.1f;

} // namespace

void ObstacleController::Initialized(const ObstacleControlData& controller) {
    obstacleData = controller.obstcleData;
    currentHealth = AfterAttackHealth = obstacleData.HP;
    UpdateHealthBar();
    // Each piece stands for an equal share: 30 HP over three pieces gives 10. The test keeps an
    // obstacle without pieces from dividing by zero.
    if (!allObject.empty()) PerObjecthealth = obstacleData.HP / float(allObject.size());
}

void ObstacleController::UpdateHealthBar() {
    healthText->text = fmt::format("{}", currentHealth);
}

void ObstacleController::OnFirstFrame() {
    // The scale at rest, taken once before a hit can pulse it, is what DamageAnimaton hands to
    // Pulse.
    if (MovableObject) NormalScale = MovableObject->Object().LocalScale();
}

void ObstacleController::OnFrame() {
    const GamePlayManager& level = *GamePlayManager::instance;
    if (!level.IsPlaying()) return;
    const Vec3 root = level.Root().Position();
    // Measured in a straight line and anew each frame, so an obstacle stops rolling if the group
    // gets out of range.
    isMovetoPlayer = obstacleData.MoveToPlayerRange >= glm::distance(Object().Position(), root);
    if (isMovetoPlayer && obstacleData.isMoving && !isDie) Roll();

    distanceToTarget = Object().Position().z - root.z;
    if (level.IsLeftBehind(distanceToTarget)) DieObstacle(false);
}

void ObstacleController::Roll() {
    const float distance = obstacleData.MoveSpeed * GameClock().delta;
    // The obstacle travels against its own forward direction, so its template has to face away
    // from where it should roll.
    Object().SetPosition(Object().Position() - Object().Forward() * distance);
    if (!MovableObject) return;
    SceneObject& pivot = *MovableObject->Object().Parent();
    pivot.SetRotation(AngleAxis(-distance * kRollDegreesPerUnit, kRight) * pivot.Rotation());
}

void ObstacleController::TakeDamage(float damage, DamageType damageType, Vec3, SceneObject&, Controller*) {
    if (isDie) return;
    DamageAnimaton();
    BreakDuePieces();
    // An explosion takes its full damage even from an obstacle that otherwise loses 1 for each
    // hit. Fractions are dropped: 12.7 takes 30 down to 18.
    const bool countsDamage =
        damageType == DamageType::Explosion || obstacleData.obstacleDamageType == ObstacleDamageType::ByHP;
    currentHealth = Clamp(currentHealth - (countsDamage ? std::trunc(damage) : 1), 0, obstacleData.HP);
    UpdateHealthBar();
    if (currentHealth <= 0) Die();
}

void ObstacleController::DamageAnimaton() {
    Pulse(ObstacleScaleAnim, Object(), NormalScale, StaticData::ObstacleScaleValue);
    if (MovableObject) {
        Flash(ObstacleColorAnim, *MovableObject, {&Material::color, ObstaclehitColor, kWhite, Ease::InOutBack});
    }
}

void ObstacleController::BreakDuePieces() {
    // A hit that jumps over a piece's exact share leaves that piece standing.
    for (size_t i = 0; i < allObject.size(); ++i) {
        // currentHealth is still the value from before the current hit. With three pieces of 10 HP
        // each, the piece at index 2 goes at 20 and the one at index 1 at 10.
        if (currentHealth != PerObjecthealth * float(i)) continue;
        const TransformData& pose = obstacleData.BlastAnimationPos;
        // The offset is left at zero so that the blast sits on the piece, with the obstacle's
        // blast rotation and scale.
        SpawnBlast(obstacleData.BlastAnimation, allObject[i]->Position(), {{}, pose.rotation, pose.scale});
        allObject[i]->Destroy();
        allObject.erase(allObject.begin() + ptrdiff_t(i));
    }
}

void ObstacleController::DecideDamage(float /*damage*/, DamageType) {
    if (isDie) return;
    if (obstacleData.obstacleDamageType == ObstacleDamageType::ByHP) {
        AfterAttackHealth = Clamp(currentHealth, 0, obstacleData.HP);
    } else {
        // Where hits are counted, this runs ahead of currentHealth, which waits for TakeDamage.
        // With 3 HP, the third call sets AfterDie.
        AfterAttackHealth -= 1;
    }
    if (AfterAttackHealth <= 0) AfterDie = true;
}

void ObstacleController::Die() {
    if (std::exchange(isDie, true)) return;
    ReleaseBooster();
    GiveWay();
    Blast();
    // It leaves the list at once, although the object stays for kBreakSeconds. GiveWay has already
    // stopped it from blocking the way in that time.
    std::erase(GamePlayManager::instance->allSpawnedObstacle, Ref<ObstacleController>(this));
    StartRoutine(DestroyWithAnimation(Object()));
}

void ObstacleController::DieObstacle(bool isDamagePlayer) {
    if (std::exchange(isDie, true)) return;
    // An obstacle that was left behind skips both, so it gives no booster.
    if (isDamagePlayer) {
        Blast();
        ReleaseBooster();
    }
    std::erase(GamePlayManager::instance->allSpawnedObstacle, Ref<ObstacleController>(this));
    Object().Destroy();
}

void ObstacleController::GiveWay() {
    for (const auto& collider : MainCollider) collider->isTrigger = true;
}

void ObstacleController::Blast() const {
    SpawnBlast(obstacleData.BlastAnimation, Object().Position(), obstacleData.BlastAnimationPos);
}

void ObstacleController::ReleaseBooster() {
    if (!boosterManager) return;
    // The group is a child of the obstacle, so it is detached first; otherwise it would be
    // destroyed along with it.
    boosterManager->Object().SetParent(nullptr);
    boosterManager->BoosterMoveToPlayer();
}

Routine ObstacleController::DestroyWithAnimation(Ref<SceneObject> object) {
    co_await Seconds{kBreakSeconds};
    object->Destroy();
}

} // namespace TavroZumbit
