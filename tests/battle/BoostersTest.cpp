/*
 * Builds small arenas with gates, pick-ups or prize-carrying obstacles, moves the heroes or the
 * clock, and reads back guns and health. Boosters are reached in two ways: by driving through
 * them, or by calling ApplyBooster directly to hit a moment that driving can't. Amounts are
 * percentages of the present value unless the third argument of Boost is true, which makes them
 * plain amounts.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/boosters/BoosterController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/obstacles/ObstacleController.h"
#include "platform/paint/WorldText.h"
#include "platform/ui/Image.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

// The gun starts at 10, so +50 percent gives 15 and -50 percent gives 5. A row that applied both
// gates would give neither. The middle, x = 0, belongs to the left lane, so there is no gap
// between the gates.
TEST(Gates, ARowGivesOnlyTheLaneDrivenThrough) {
    const struct {
        float x;
        float damage;
    } cases[] = {{-4.5f, 15}, {0, 15}, {1, 5}, {4.5f, 5}};
    for (const auto& [x, damage] : cases) {
        Arena arena{LeadWithDamage(10), GateRow({Damage(+50), Damage(-50)})};
        arena.RunThroughAt(x);
        EXPECT_EQ(arena.LeadGun().Damage, damage) << "x = " << x;
    }
}

TEST(Gates, PassingATakenRowAgainOnlyRemovesItsGates) {
    // Through either lane, so that the gate that is gone comes first in the row or last.
    for (const auto& [x, damage] : {std::pair{-4.5f, 15.0f}, {4.5f, 5.0f}}) {
        Arena arena{GateRow({Damage(+50), Damage(-50)}), Robot({9, 0, 55}),
                    Level([](LevelData& level) { level.AutoKillEnemyThreshhold = -50; })};
        // The first pass takes a gate. If the next two took it again, the damage would move on
        // beyond 15 or below 5.
        for (int pass = 0; pass < 3; ++pass) arena.RunThroughAt(x);
        EXPECT_EQ(arena.LeadGun().Damage, damage) << "x = " << x;
        // The row itself has to stay in the level's list, or at(0) would fail; just its gates are
        // gone.
        EXPECT_THAT(arena.Level().allBoosterManager.at(0)->Object().Children(), IsEmpty());
    }
}

// The heroes stand still and the robot is behind the row, so the level can end in time only if
// shots pass the gates and kill it.
TEST(Gates, LetBulletsThrough) {
    Arena arena{Standing(), GateRow({Damage(+50), Damage(-50)}), Robot({kLineOfFire, 0, 40})};
    EXPECT_TRUE(arena.RunToEnd(3));
}

TEST(Boosters, ChangeBothGunsWithinTheirLimits) {
    const struct {
        BoosterData booster;
        std::function<float(const GunManager&)> read;
        float expected;
    } cases[] = {
        {Damage(+900), [](auto& gun) { return gun._gunData->Damage; }, 40},
        {Damage(+10), [](auto& gun) { return gun.BullatePrefabNum; }, 1},
        {Damage(-10), [](auto& gun) { return gun.BullatePrefabNum; }, 0},
        {Boost(BoosterType::FireRate, 50), [](auto& gun) { return gun._gunData->FireRate; },
         0.2f}, // Rounds to nothing.
        {Boost(BoosterType::FireRate, -300), [](auto& gun) { return gun._gunData->FireRate; }, 1},
        {Boost(BoosterType::FireSpeed, 20), [](auto& gun) { return gun._gunData->FireSpeed; }, 6000},
        {Boost(BoosterType::MagazineSize, 7.9f), [](auto& gun) { return gun._gunData->magazineSize; }, 107},
        {Boost(BoosterType::Range, 10, true), [](auto& gun) { return gun._gunData->bullet_range; }, 70},
        {Boost(BoosterType::Range, -90), [](auto& gun) { return gun._gunData->bullet_range; }, 30},
    };
    for (const auto& [booster, read, expected] : cases) {
        SCOPED_TRACE(PrintToString(std::pair{EnumName(booster.BoosterType), booster.BoosterValue}));
        Arena arena{WithCar(), GateRow({booster})};
        arena.RunThroughAt(0);
        EXPECT_EQ(read(*arena.Lead().handGunObject), expected);
        EXPECT_EQ(read(*arena.Car().handGunObject), expected);
    }
}

// Both heroes are at 40 of 100 when the booster comes. 50 percent is taken of what is left, so the
// lead gets 20 and reaches 60, not 90. The plain 500 stops at full health, and the plain -15 takes
// the car to 25.
TEST(Boosters, HealOnlyTheHeroTheyAreFor) {
    const struct {
        BoosterData booster;
        float lead;
        float car;
    } cases[] = {{Boost(BoosterType::PlayerHP, 50), 60, 40},
                 {Boost(BoosterType::PlayerHP, 500, true), 100, 40},
                 {Boost(BoosterType::CarHP, -15, true), 40, 25}};
    for (const auto& [booster, lead, car] : cases) {
        Arena arena{WithCar(), GateRow({booster})};
        Hurt(arena.Lead(), 60);
        Hurt(arena.Car(), 60);
        arena.RunThroughAt(0);
        EXPECT_EQ(Health(arena.Lead()), lead);
        EXPECT_EQ(Health(arena.Car()), car);
    }
}

TEST(Boosters, LeaveACarThatIsDyingAlone) {
    Arena arena{WithCar(), GateRow({Boost(BoosterType::CarHP, 50, true)})};
    Hurt(arena.Car(), 1000);
    // The dead car stays with the level for a while, so a booster can still find it. No frame may
    // run between the death and the boost, or this moment could be missed.
    ASSERT_TRUE(arena.Level().carController);
    arena.Level().allBoosterManager.at(0)->boosterList.at(0)->ApplyBooster();
    EXPECT_EQ(Health(arena.Car()), 0);
    // Healing that went ahead would also bring the bar back on screen.
    EXPECT_FALSE(arena.Car().healthBarManager->healthBarBackground->IsLive());
}

// Three bullets are fired in the first second, and the long reload holds back a fourth until the
// group has driven over the pick-up. The value climbs from -5 to +1, which is 2 for each hit, and
// the final range is 60 + 1.
TEST(PickUps, GrowWithEveryHitAndStayKnownOnceTaken) {
    Arena arena{LeadGun(GunFireType::NormalFire,
                        [](GunData& gun) {
                            gun.magazineSize = 3;
                            gun.ReloadTimer = 2.5f;
                        }),
                PickUp({kLineOfFire, 0, 25}, Boost(BoosterType::Range, -5, true))};
    // The Ref doesn't keep the booster alive: it turns false once the booster is destroyed, which
    // is checked below.
    const platform::Ref<BoosterController> pickUp = arena.Level().allBoosterManager.at(0)->boosterList.at(0);
    EXPECT_EQ(pickUp->Boostertext->text, "-5\n<size=5>Range</size>");
    RunSeconds(1);
    EXPECT_EQ(pickUp->Boostertext->text, "+1\n<size=5>Range</size>");
    // The look follows the sign, so it has to change when hits carry the value above zero.
    EXPECT_EQ(pickUp->Boostertext->style, pickUp->TextPlusMaterial);

    // The gun goes on asking the emptied group what kind it is.
    ASSERT_TRUE(arena.RunTo(45));
    EXPECT_FALSE(pickUp);
    EXPECT_EQ(arena.LeadGun().bullet_range, 61);
    EXPECT_THAT(arena.Level().allBoosterManager, IsEmpty());
}

TEST(Prizes, OneThatArrivesAfterTheLeadsDeathDoesNothing) {
    Arena arena{Standing(), HoldingFire(), Obstacle("Stone", {9, 0, 30}, 5),
                Carrying(Boost(BoosterType::PlayerHP, 50, true))};
    // The prize must set out while the lead is alive. With the order reversed, the test would not
    // cover a death during the flight.
    arena.Level().allSpawnedObstacle.at(0)->DieObstacle(true);
    Hurt(arena.Lead(), 1000);
    RunSeconds(0.6f);
    EXPECT_EQ(Health(arena.Lead()), 0);
}

TEST(Prizes, OneThatIsUsedUpInFlightIsNotGivenTwice) {
    Arena arena{Standing(), HoldingFire(), Obstacle("Stone", {9, 0, 30}, 5), Carrying(Damage(+50))};
    ObstacleController& stone = *arena.Level().allSpawnedObstacle.at(0);
    stone.DieObstacle(true);
    // Uses the booster up while its prize is still in the air. The arrival then finds it spent; a
    // second +50 would raise the damage above 15.
    stone.boosterManager->boosterList.at(0)->ApplyBooster();
    RunSeconds(0.6f);
    EXPECT_EQ(arena.LeadGun().Damage, 15);
}

} // namespace
} // namespace TavroZumbit::arena
