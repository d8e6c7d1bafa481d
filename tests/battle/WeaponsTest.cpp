/*
 * Lets the guns of heroes and enemies run for measured times and reads health, shots in flight and
 * remaining bullets. Shots take time to arrive, so tests either wait before they measure or look
 * for the shot itself. Several interrupt a gun between winding up and hitting, by a pause, a loss,
 * a death or a change of weapon. The aiming tests look at which target is picked and at how a
 * segment's own data changes for a boss.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/obstacles/ObstacleController.h"
#include "battle/road/SegmentData.h"
#include "battle/weapons/GunFireProjectile.h"
#include "battle/weapons/gunScript.h"
#include "support/Near.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;
using enum GunFireType;

// Far more than these tests can deal, so a target's death never ends a measurement early.
constexpr float kTough = 10000;

void Tough(ControllerData& robot) {
    robot.TotalHealth = kTough;
}

/// A target that is in range but out of the line of fire.
Change Decoy() {
    // About 51 units away, within the range of 60. It gives the gun a reason to fire, while the
    // shots fly past and can be counted.
    return Robot({10, 0, 50}, Tough);
}

// Each hit takes 10. A laser hits on every frame, which makes 60 a second, while bullets come
// every 0.2 seconds.
TEST(Weapons, EveryFireTypeDealsItsDamageAtItsOwnPace) {
    const struct {
        GunFireType type;
        int hitsInASecond;
    } cases[] = {{NormalFire, 5}, {MiniGunFire, 5}, {LaserBeam, 60}, {FlameFire, 50}};
    for (const auto& [type, hits] : cases) {
        SCOPED_TRACE(EnumName(type));
        Arena arena{Standing(), LeadGun(type), Robot({kLineOfFire, 0, 15}, Tough)};
        // Leaves out the start, when the first shots are still on their way, so that the next
        // second shows the steady pace.
        RunSeconds(0.25f);
        const float before = Health(arena.Robot(0));
        RunSeconds(1);
        EXPECT_EQ(before - Health(arena.Robot(0)), 10 * hits);
    }
}

TEST(Weapons, WithoutRapidFireAGunEmptiesItsMagazineFrameByFrameAndReloads) {
    const auto burst = [](GunData& gun) {
        gun.rapidFire = false;
        gun.magazineSize = 5;
    };
    Arena arena{Standing(), LeadGun(NormalFire, burst), Decoy()};
    // Five bullets at one a frame need 5 frames, so after 10 the magazine is empty and all of them
    // are still flying.
    RunFrames(10);
    EXPECT_EQ(ShotsInFlight().size(), 5u);
    RunSeconds(0.8f);
    EXPECT_THAT(ShotsInFlight(), IsEmpty()) << "they end at their range";
    RunSeconds(0.3f);
    EXPECT_EQ(ShotsInFlight().size(), 5u);
}

TEST(Weapons, AShotgunFiresAPelletFromEachLocatorForOneBullet) {
    // A setting of 2 sends out three pellets, and 9 sends out no more than four. Either way the
    // magazine goes from 100 to 99.
    for (const auto& [pellets, shots] : {std::pair{2, 3u}, {9, 4u}}) {
        const auto shotgun = [pellets](GunData& gun) {
            gun.shotgunBehavior = true;
            gun.shotgunPellets = pellets;
        };
        Arena arena{Standing(), LeadGun(NormalFire, shotgun), Decoy()};
        RunFrames(3);
        EXPECT_EQ(ShotsInFlight().size(), shots);
        EXPECT_EQ(arena.Lead().handGunObject->currentBullets, 99);
    }
}

TEST(Weapons, AReloadSwitchesABeamOrFlameOff) {
    for (const GunFireType type : {LaserBeam, FlameFire}) {
        SCOPED_TRACE(EnumName(type));
        Arena arena{Standing(), LeadGun(type, [](GunData& gun) { gun.magazineSize = 10; }),
                    Robot({kLineOfFire, 0, 15}, Tough)};
        // Ten units last a laser about 0.17 seconds and a flame 0.2, so both are reloading by now.
        // They stay off until the 1 second mark and have done damage again by 1.4.
        RunSeconds(0.3f);
        const float health = Health(arena.Robot(0));
        RunSeconds(0.7f);
        EXPECT_EQ(Health(arena.Robot(0)), health);
        RunSeconds(0.4f);
        EXPECT_LT(Health(arena.Robot(0)), health);
    }
}

TEST(Weapons, RapidFireHoldsWhileTheLevelIsHaltedOrItsUnitIsDead) {
    const std::function<void(Arena&)> interruptions[] = {[](Arena& arena) { arena.Level().Pause(); },
                                                         [](Arena& arena) { Hurt(arena.Robot(0), 30); }};
    // The robot has fired three of its 100 bullets by 0.5 seconds. Left alone it would fire two
    // more in the next 0.45 and end at 95.
    for (const auto& interrupt : interruptions) {
        Arena arena{Standing(), Robot({9, 0, 30}, ArmedWith(NormalFire)), Straggler()};
        RunSeconds(0.5f);
        interrupt(arena);
        RunSeconds(0.45f);
        EXPECT_EQ(arena.Robot(0).handGunObject->currentBullets, 97);
    }
}

TEST(Weapons, ABeamOrFlameGoesOutWhileTheLevelIsHaltedAndComesBack) {
    for (const GunFireType type : {LaserBeam, FlameFire}) {
        SCOPED_TRACE(EnumName(type));
        Arena arena{Standing(), LeadGun(type), Robot({kLineOfFire, 0, 15}, Tough)};
        RunSeconds(0.2f);
        arena.Level().Pause();
        // The pause needs a frame to reach the beam or flame, so the health is noted after it.
        RunFrames(1);
        const float health = Health(arena.Robot(0));
        RunSeconds(0.5f);
        EXPECT_EQ(Health(arena.Robot(0)), health);
        // Sets the state directly, because the point is whether the gun starts again by itself
        // once play goes on.
        arena.Level()._gameState = GameState::Playing;
        RunSeconds(0.2f);
        EXPECT_LT(Health(arena.Robot(0)), health);
    }
}

TEST(Weapons, AVolleyEndsWithTheLevel) {
    // Changes the plan of the arena directly to give the gun four barrels, so that a volley has
    // several missiles to cut short.
    const auto fourBarrels = [](Plan& plan) { plan.leadWeapon->GunPrefab = {"Guns/RocketQuad"}; };
    Arena arena{Standing(), LeadGun(Missile), fourBarrels, Decoy()};
    ASSERT_TRUE(RunUntil([&] { return arena.Level().isMissileShootStart; }, 1));
    // Comes after the first missile has begun to wind up and before the others, so one still
    // leaves and three must not.
    arena.Level().ShowLossDialog();
    RunSeconds(1.3f);
    EXPECT_EQ(ShotsInFlight().size(), 1u) << "only the one that was winding up";
}

// The damage of 10 is split between the two robots that stand close together, 5 for each. The
// third is too far to the side and keeps its 30. A magazine of 1 keeps a second missile from
// adding to this.
TEST(Weapons, AMissileSharesItsDamageAmongAllInItsSplash) {
    Arena arena{Standing(), LeadGun(Missile, [](GunData& gun) { gun.magazineSize = 1; }), Robot({6, 0, 40}),
                Robot({9, 0, 41}), Robot({-9, 0, 45})};
    ASSERT_TRUE(RunUntil([&] { return Health(arena.Robot(0)) < 30; }, 2));
    EXPECT_EQ(Health(arena.Robot(0)), 25);
    EXPECT_EQ(Health(arena.Robot(1)), 25);
    EXPECT_EQ(Health(arena.Robot(2)), 30);
}

TEST(Weapons, KillingAThrowerInItsWindUpDoesNotStopTheChase) {
    Arena arena{Standing(), HoldingFire(), Robot({9, 0, 30}, ArmedWith(ThrowFire)), Straggler()};
    // The flag belongs to the level and not to the thrower, so it has to be cleared even when the
    // throw is never finished.
    ASSERT_TRUE(RunUntil([&] { return arena.Level().isMissileShootStart; }, 1));
    EXPECT_EQ(arena.Robot(0).currentState, EnemyState::Throw);
    Hurt(arena.Robot(0), 30);
    RunSeconds(1);
    EXPECT_FALSE(arena.Level().isMissileShootStart);
    EXPECT_THAT(ShotsInFlight(), IsEmpty());
}

TEST(Weapons, AShotStillHitsWhenItsShooterIsGone) {
    for (const GunFireType type : {NormalFire, ThrowFire, Missile}) {
        SCOPED_TRACE(EnumName(type));
        Arena arena{Standing(), HoldingFire(), Robot({-1.75f, 0, 40}, ArmedWith(type)), Straggler()};
        ASSERT_TRUE(RunUntil([] { return !ShotsInFlight().empty(); }, 1));
        // Removes the shooter while its shot is in the air. The shot must bring its own damage
        // along: one hit of 10 takes the lead to 90.
        arena.Robot(0).healthBarManager->Die(false);
        RunSeconds(2);
        EXPECT_EQ(Health(arena.Lead()), 90);
    }
}

TEST(Weapons, AMissileWithNeitherGunNorTargetComesDownAtTheSegmentsEnd) {
    Arena arena{Standing(), LeadGun(Missile), Robot({6, 0, 30}), Straggler()};
    ASSERT_TRUE(RunUntil([] { return !ShotsInFlight().empty(); }, 1));
    const platform::Ref<GunFireProjectile> missile = ShotsInFlight().front();
    // Replaces the gun that fired the missile; the next line takes away its target.
    arena.Lead().SetWeapon();
    arena.Robot(0).healthBarManager->Die(false);
    RunFrames(4);
    EXPECT_EQ(missile->missileTarget, arena.Level().CurrentPlayerSagment->EndPosition);
    // The Ref turns false when the missile is gone, so it must really come down and not fly on.
    EXPECT_TRUE(RunUntil([&] { return !missile; }, 2));
}

// Bullets go for the robot at 50 although the stone at 30 is nearer. They take the stone when the
// robot is out of range at 70 or behind the group at -10. Missiles take what comes first along the
// road, and the stone when both are at 30. The pick-up at 10 is never chosen.
TEST(Aiming, BulletsPreferEnemiesAndMissilesWhateverComesFirst) {
    const struct {
        GunFireType type;
        float robotZ;
        float targetZ;
    } cases[] = {{NormalFire, 50, 50}, {NormalFire, 70, 30}, {NormalFire, -10, 30},
                 {Missile, 20, 20},    {Missile, 30, 30},    {Missile, 50, 30}};
    for (const auto& [type, robotZ, targetZ] : cases) {
        Arena arena{Standing(), LeadGun(type), Robot({9, 0, robotZ}), Obstacle("Stone", {-9, 0, 30}, 50),
                    PickUp({0, 0, 10}, Damage(1))};
        RunFrames(2);
        const Vec3 target = arena.Lead().handGunObject->targetObject->Position();
        EXPECT_NEAR(target.z, targetZ, 0.01f) << EnumName(type) << ", robot at " << robotZ;
        // The stone is on the left and the robot on the right. The side tells them apart where
        // both are at 30.
        EXPECT_EQ(target.x < 0, targetZ == 30) << EnumName(type) << ", robot at " << robotZ;
    }
}

TEST(Aiming, ABossInRangeTurnsOnAutoAimAndItsCamera) {
    const auto boss = [](ControllerData& robot) { robot.controllerType = ControllerType::Boss; };
    Arena arena{Robot({10, 0, 80}, boss), Level([](LevelData& level) {
                    level.BossCameraPosition = {{0, 30, -20}, Euler({35, 0, 0})};
                })};
    const EachSagmentData& segment = arena.Level().m_CurrentSagmentData;
    // The boss is 65 units away here and 55 at the next stop, on either side of the gun's range of
    // 60.
    ASSERT_TRUE(arena.RunTo(15));
    EXPECT_FALSE(segment.isAutoAim);
    ASSERT_TRUE(arena.RunTo(25));
    EXPECT_THAT(segment.CameraAngle, IsNear(Vec3{35, 0, 0}));
    // The level changes its working copy of the segment. The entry it came from stays as it was,
    // so a later use of it starts without auto-aim.
    EXPECT_FALSE(arena.Level().LevelData->AllSagments[0].eachSagmentData.isAutoAim);
    // The boss stands beside the line of fire, so the level can end this soon only if the gun
    // really aims at it.
    EXPECT_TRUE(arena.RunToEnd(3));
}

TEST(Aiming, OnAJoystickSegmentBothSidesFireBackwardsAndOnlyTheHeroesTurnTheGroup) {
    const auto gunner = [](ControllerData& robot) {
        // Robot takes a single adjustment, so this one applies two in turn. ArmedWith returns a
        // function, which is called here with the same robot.
        Tough(robot);
        ArmedWith(NormalFire)(robot);
    };
    Arena arena{Mode(GameModeType::JoystickMovement), Robot({0, 0, -25}, gunner)};
    RunSeconds(1.5f);
    EXPECT_LT(Health(arena.Robot(0)), kTough);
    EXPECT_LT(Health(arena.Lead()), 100);
    // The robot is behind the group, so the heroes' aim must have turned it almost all the way
    // round. Aiming by the robot, which faces the other way, must not turn it back.
    EXPECT_LT(arena.Level().Root().Forward().z, -0.95f);
}

} // namespace
} // namespace TavroZumbit::arena
