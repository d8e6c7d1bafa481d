/*
 * Damages obstacles directly, or lets the lead shoot, ram or pass them, and checks what remains.
 * Health can fall by damage or by number of hits, and the kind of damage matters as well.
 * Announced damage is kept apart from real damage: DecideDamage may mark an obstacle as doomed,
 * while TakeDamage lowers its health. Obstacles for direct calls stand at z = 200, out of the
 * gun's reach.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/obstacles/ObstacleController.h"
#include "platform/paint/WorldText.h"
#include "platform/render/Material.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

ObstacleController& First(Arena& arena) {
    // The reference is good only while the obstacle exists, so callers use it before the level
    // removes it.
    return *arena.Level().allSpawnedObstacle.at(0);
}

// 4.9 counts as 4, so 10 becomes 6. An obstacle that counts hits loses 1 to a bullet and shows 9,
// but an explosion takes its whole damage even there.
TEST(Obstacles, LoseWholeDamageOrOneForEachHit) {
    const struct {
        ObstacleDamageType counts;
        DamageType hit;
        const char* left;
    } cases[] = {{ObstacleDamageType::ByHP, DamageType::Fire, "6"},
                 {ObstacleDamageType::ByBullate, DamageType::Fire, "9"},
                 {ObstacleDamageType::ByBullate, DamageType::Explosion, "6"}};
    for (const auto& [counts, hit, left] : cases) {
        Arena arena{Obstacle("Stone", {0, 0, 200}, 10, [&](ObstcleData& data) { data.obstacleDamageType = counts; })};
        First(arena).TakeDamage(4.9f, hit, {}, First(arena).Object(), nullptr);
        EXPECT_EQ(First(arena).healthText->text, left);
    }
}

TEST(Obstacles, AreDoomedByAnnouncedHitsOnlyWhenTheyCountHits) {
    // Aiming announces a missile's splash on every frame, whatever its damage.
    for (const auto counts : {ObstacleDamageType::ByHP, ObstacleDamageType::ByBullate}) {
        Arena arena{Obstacle("Stone", {0, 0, 200}, 2, [&](ObstcleData& data) { data.obstacleDamageType = counts; })};
        ObstacleController& stone = First(arena);
        // The size of the announcement doesn't matter: 1000 is one hit of the two that are needed,
        // and the 0 below is the second. An obstacle that goes by damage is doomed by neither.
        stone.DecideDamage(1000, DamageType::Explosion);
        EXPECT_FALSE(stone.AfterDie);
        stone.DecideDamage(0, DamageType::Explosion);
        EXPECT_EQ(stone.AfterDie, counts == ObstacleDamageType::ByBullate);
        // Announcing leaves the real health alone.
        EXPECT_EQ(stone.currentHealth, 2);
    }
}

// 8 health and 4 pieces make a share of 2. The second hit uses up the first share, but the piece
// falls on the third. The last piece is still there when the eighth hit destroys the stack.
TEST(Obstacles, AStackLosesAPieceOnTheHitAfterEachShare) {
    Arena arena{Obstacle("Tyres", {0, 0, 200}, 8)};
    ObstacleController& tyres = First(arena);
    std::vector<size_t> pieces;
    while (!tyres.isDie) {
        tyres.TakeDamage(1, DamageType::Fire, {}, tyres.Object(), nullptr);
        pieces.push_back(tyres.allObject.size());
    }
    EXPECT_THAT(pieces, ElementsAre(4, 4, 3, 3, 2, 2, 1, 1));
}

// A rammed obstacle costs the lead the health it has left: 100 - 75 = 25. The prize turns a damage
// of 10 into 15, and an obstacle that was passed leaves it at 10.
TEST(Obstacles, GiveTheirPrizeWhenShotOrRammedButNotWhenPassed) {
    const struct {
        const char* fate;
        float x;
        float hp;
        float health;
        float damage;
    } cases[] = {{"shot", kLineOfFire, 20, 100, 15}, {"rammed", kLineOfFire, 75, 25, 15}, {"passed", 9, 20, 100, 10}};
    for (const auto& [fate, x, hp, health, damage] : cases) {
        SCOPED_TRACE(fate);
        // The sturdy barrier has to reach the lead undamaged, so the gun is silent in that case.
        // The empty Change stands for no further setting.
        Arena arena{Obstacle("Barrier", {x, 0, 20}, hp), Carrying(Damage(+50)), hp > 50 ? HoldingFire() : Change{}};
        ASSERT_TRUE(arena.RunTo(40));
        EXPECT_EQ(Health(arena.Lead()), health);
        EXPECT_EQ(arena.LeadGun().Damage, damage);
        EXPECT_THAT(arena.Level().AllObstacles->Children(), IsEmpty());
    }
}

TEST(Obstacles, RollOnceTheHeroesAreNear) {
    const auto rolling = [](ObstcleData& data) {
        data.isMoving = true;
        data.MoveSpeed = 1;
        data.MoveToPlayerRange = 50;
    };
    Arena arena{HoldingFire(), Obstacle("Ball", {0, 0, 60}, 5, rolling)};
    const ObstacleController& ball = First(arena);
    // The ball is 51 units away here, just outside its range of 50, so it must not have moved.
    ASSERT_TRUE(arena.RunTo(9));
    EXPECT_EQ(ball.Object().Position().z, 60);
    ASSERT_TRUE(arena.RunTo(20));
    // It started when the lead was at 10. The lead needs one second for the next 10 units, and in
    // that time the ball rolls 1 unit towards it.
    EXPECT_NEAR(ball.Object().Position().z, 59, 0.05f);
    // 310 degrees is a turn of 50 degrees backwards from 0.
    EXPECT_NEAR(EulerAngles(ball.MovableObject->Object().Rotation()).x, 310, 3);
}

} // namespace
} // namespace TavroZumbit::arena
