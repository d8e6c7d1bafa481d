// A unit's death, and what it means for the level.

#include "battle/health/HealthBarManager.h"
#include "battle/level/Blast.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/BoosterTriggerDetector.h"
#include "battle/units/CarController.h"
#include "battle/units/Enemy.h"
#include "foundation/utility/Extends.h"

namespace TavroZumbit {
namespace {

// The fall lasts this long for enemies and own units alike; the other delays below are added on
// top of it.
constexpr float kFallSeconds = 0.5f;
constexpr float kOwnUnitLingerSeconds = 0.5f;
constexpr float kBossWinDelay = 0.3f;
constexpr float kLossDelay = 0.5f;

const Vec3 kCarSwell{0.9f};
constexpr float kCarSwellSeconds = 0.2f;
constexpr float kCarShrinkSeconds = 0.25f;

void Blast(const Controller& unit) {
    SpawnBlast(unit.controllerClass.BlastAnimation, unit.Object().Position(), unit.controllerClass.BlastAnimationPos);
}

void LeaveGroup(Controller& unit) {
    std::erase(GamePlayManager::instance->OwnPlayerData, Ref<Controller>(unit));
    BoosterTriggerDetector::instance->SetColliderSize(true);
}

// Raises the total and drops the unit from the list of living enemies. Entries are matched by
// address, so a unit that is not in the list only raises the count.
void CountAsKilled(const Controller& unit) {
    GamePlayManager& level = *GamePlayManager::instance;
    ++level.TotalEnemyKill;
    std::erase_if(level.allSpawnedEnemies, [&unit](const Ref<Enemy>& enemy) { return enemy.Get() == &unit; });
}

} // namespace

void HealthBarManager::Die(bool isKillByPlayer) {
    // The flag is set even when no unit is attached, and its old value ends later calls here, so
    // one death cannot start its routines twice.
    if (std::exchange(isDie, true) || !Controller) return;
    auto* enemy = dynamic_cast<Enemy*>(Controller.Get());
    if (!isKillByPlayer) {
        if (enemy) RemoveLeftBehind(*enemy);
        return;
    }
    if (Controller->IsDead()) return;

    BeginDeath(*Controller);
    if (enemy) {
        enemy->Halt();
    } else if (auto* car = dynamic_cast<CarController*>(Controller.Get())) {
        LeaveGroup(*car);
        StartRoutine(CarBlastAnimation(car));
    } else {
        // Neither an enemy nor a car: the level stops at once, while a loss is shown only later,
        // when DestroyWithAnimation finds the lead dead.
        GamePlayManager::instance->Pause();
        LeaveGroup(*Controller);
        Blast(*Controller);
    }
}

void HealthBarManager::RemoveLeftBehind(Enemy& enemy) {
    enemy.SetState(EnemyState::Dead);
    enemy.Halt();
    // Counted before CheckForWinLoss runs, so that the check sees this enemy in the total.
    CountAsKilled(enemy);
    enemy.Object().Destroy();
    GamePlayManager::instance->CheckForWinLoss();
    ShowFrame(false);
    Object().Destroy();
}

void HealthBarManager::BeginDeath(TavroZumbit::Controller& unit) {
    unit.SetState(EnemyState::Dead);
    unit.ReleaseHands();
    for (const auto& collider : unit.allCollider) collider->SetEnabled(false);
    StartRoutine(DestroyWithAnimation(unit));
    ShowFrame(false);
}

// An enemy drops its coins and is counted after 0.5 s; a boss holds the win back for 0.3 s more,
// 0.8 s in all. An own unit stays for 0.5 + 0.5 = 1 s, and if the lead is dead by then, the loss
// dialog follows at 1.5 s. The routine runs on the bar's component, so the bar's own object is
// destroyed last.
Routine HealthBarManager::DestroyWithAnimation(Ref<TavroZumbit::Controller> controller) {
    co_await Seconds{kFallSeconds};
    GamePlayManager& level = *GamePlayManager::instance;
    if (controller->controllerClass.isEnemy) {
        level.GenareteCoinPrefab(*controller);
        CountAsKilled(*controller);
        if (controller->IsBoss()) co_await Seconds{kBossWinDelay};
        // A boss wins the level whatever the count. Otherwise the total, which includes enemies
        // left behind, has to equal the size of AllEnemies.
        if (controller->IsBoss() || level.TotalEnemyKill == std::ssize(level.LevelData->AllEnemies)) {
            Extends::SetDisable(controller);
            level.ShowWinDialog();
        }
    } else {
        co_await Seconds{kOwnUnitLingerSeconds};
        if (!level.IsLeadAlive()) {
            co_await Seconds{kLossDelay};
            level.ShowLossDialog();
        }
    }
    controller->Object().Destroy();
    Object().Destroy();
}

Routine HealthBarManager::CarBlastAnimation(Ref<CarController> carController) {
    co_await EndOfFrame{};
    if (!carController->controllerClass.BlastAnimation) co_return;
    // Swell and shrink take 0.2 + 0.25 = 0.45 s, which fits into the 1 s that DestroyWithAnimation
    // gives an own unit before destroying it.
    tween::PunchScale(carController->Object(), kCarSwell, kCarSwellSeconds, 1, 1).Then([carController] {
        tween::Scale(carController->Object(), 0.0f, kCarShrinkSeconds);
        Blast(*carController);
    });
}

} // namespace TavroZumbit
