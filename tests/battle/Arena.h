#pragma once

#include <vector>

#include "battle/ArenaPlan.h"
#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/units/CarController.h"
#include "battle/units/Enemy.h"
#include "battle/units/Player.h"
#include "battle/weapons/GunManager.h"
#include "content/GameSetup.h"
#include "support/GameRun.h"

namespace TavroZumbit {

class GunFireProjectile;

namespace arena {

/// The real play scene with a level made to order, for a new player who has finished the tutorial.
///
///     Arena arena{WithCar(), Robot({0, 0, 30}, Brawler)};
class Arena {
public:
    /// The campaign is this one level over and over.
    static constexpr int kLevelsPerTarget = 2;
    static constexpr int kLevelCount = 4;

    struct AtIntro {};

    /// Runs until play has just begun.
    Arena(std::initializer_list<Change> changes) : Arena(std::vector(changes)) {}
    explicit Arena(const std::vector<Change>& changes = {});
    /// Runs only until the level is built.
    template <class... Changes>
    Arena(AtIntro, Changes... changes) {
        Build({changes...});
    }

    /// Loads the level anew, and runs until play has just begun.
    void Replay();

    GamePlayManager& Level() const { return *GamePlayManager::instance; }
    GameState State() const { return Level()._gameState; }
    Player& Lead() const { return *Level().characterController; }
    CarController& Car() const { return *Level().carController; }
    const GunData& LeadGun() const { return *Lead().handGunObject->_gunData; }
    /// Of those that are left, the oldest first.
    Enemy& Robot(size_t index) const { return *Level().allSpawnedEnemies.at(index); }

    /// Of the moving root.
    Vec3 Position() const { return Level().Root().Position(); }
    void PutAt(Vec3 position) const { Level().Root().SetPosition(position); }

    /// These two say whether it got there.
    [[nodiscard]] bool RunTo(float z) const;
    [[nodiscard]] bool RunToEnd(float seconds) const;
    /// Runs from the start of the road through the place of a gate row.
    void RunThroughAt(float x) const;

private:
    void Build(const std::vector<Change>& changes);
    void LoadLevel() const;
    void AwaitPlay() const;

    testing::GameRun run{PrepareGame};
};

/// Runs `change` on the saved game before the level is loaded.
inline Change Saving(Action change) {
    return [change](Plan&) { change(); };
}

inline float Health(const Controller& unit) {
    return unit.healthBarManager->currentHealth;
}
/// A hit that names neither a point nor its victim.
inline void Hurt(Controller& unit, float damage) {
    unit.TakeDamage(damage, DamageType::Explosion, {}, unit.Object(), nullptr);
}

/// Bullets, missiles and thrown objects, the oldest first.
std::vector<GunFireProjectile*> ShotsInFlight();

} // namespace arena
} // namespace TavroZumbit
