/*
 * Checks the heroes and the enemies as units: the volume around the group, flashes on a hit, enemy
 * states, coins, health bars and damage numbers. Many tests silence the lead's gun so that the
 * damage they deal themselves is the only damage to an enemy. A second enemy is often added to
 * keep the level from being won when the first one dies. Short effects are read at chosen moments,
 * so their waits belong to the timing of the effect.
 */
#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/health/DamageTextPool.h"
#include "battle/units/BoosterTriggerDetector.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/Near.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

// Reads the labels under the shared pool. A number that has run its course no longer appears here,
// so an empty list means that nothing is on show.
std::vector<std::string> ShownNumbers() {
    std::vector<std::string> numbers;
    for (const Text* label : DamageTextPool::instance->Object().FindAllInChildren<Text>()) {
        numbers.push_back(label->text);
    }
    return numbers;
}

// The lead stands at x = -1.75 and the car at 1.75. When one of them dies, the volume shrinks and
// moves over to the other.
TEST(Heroes, TheGroupsVolumeFitsTheHeroesThatAreLeft) {
    const struct {
        const char* dies;
        Vec3 size;
        float x;
    } cases[] = {{"nobody", {6, 8, 6}, 1}, {"the lead", {4, 8, 4}, 1.75f}, {"the car", {2.4f, 8, 2.4f}, -1.75f}};
    for (const auto& [dies, size, x] : cases) {
        SCOPED_TRACE(dies);
        Arena arena{Standing(), WithCar(), HoldingFire()};
        // `dies` is a plain C string, and comparing it with a literal directly would compare
        // addresses instead of letters.
        if (dies == std::string_view("the lead")) Hurt(arena.Lead(), 1000);
        if (dies == std::string_view("the car")) Hurt(arena.Car(), 1000);
        const BoosterTriggerDetector& volume = *BoosterTriggerDetector::instance;
        EXPECT_EQ(volume.BoxCollider->size, size);
        EXPECT_EQ(volume.BoxCollider->center, (Vec3{x, 4, 0}));
        // The obstacle used for navigation has to match the collider, or enemies would find their
        // way around a group of another shape.
        EXPECT_EQ(volume.mNavMeshObstacle->size, size);
        EXPECT_EQ(volume.mNavMeshObstacle->center, (Vec3{x, 4, 0}));
    }
}

TEST(Heroes, AHitFlashesTheHeroThatItNames) {
    Arena arena{Standing(), WithCar(), HoldingFire()};
    const Material& lead = arena.Lead().PlayerMaterial->materials.front();
    const Material& car = arena.Car().CarMaterial->materials.front();
    // These hits don't name the hero, so neither colour changes. The calls further down pass the
    // hero as the last argument, and that is what makes it flash.
    Hurt(arena.Lead(), 5);
    Hurt(arena.Car(), 5);
    RunSeconds(0.08f);
    EXPECT_EQ(lead.color, kWhite);
    EXPECT_FALSE(car.emits);

    for (Controller* hero : std::initializer_list<Controller*>{&arena.Lead(), &arena.Car()}) {
        hero->TakeDamage(5, DamageType::Fire, {}, hero->Object(), hero);
    }
    // Close to the peak of the flash: the lead is nearly red and the car glows nearly white. A
    // further 0.2 seconds must bring both back.
    RunSeconds(0.08f);
    EXPECT_THAT(lead.color, IsWithin(0.2f, Color{1, 0, 0, 1}));
    EXPECT_TRUE(car.emits);
    EXPECT_THAT(car.emission, IsWithin(0.2f, kWhite));
    RunSeconds(0.2f);
    EXPECT_EQ(lead.color, kWhite);
    EXPECT_EQ(car.emission, kBlack);
}

TEST(Enemies, AHitShowsOnTheBarAndInANumberButDoesNotFlashTheRobot) {
    Arena arena{Standing(), HoldingFire(), Robot({6, 0, 40}), Straggler()};
    Enemy& robot = arena.Robot(0);
    const Material& body = robot.controllerAnim->Object().Get<MeshRenderer>().materials.front();
    // A copy, so the comparisons below are with the colour from before the hit.
    const Color color = body.color;
    robot.TakeDamage(5, DamageType::Explosion, {}, robot.Object(), &robot);
    EXPECT_FLOAT_EQ(robot.healthBarManager->healthBarForeground->fillAmount, 25.0f / 30);
    EXPECT_THAT(ShownNumbers(), ElementsAre("-5"));
    // Looks at every frame for half a second, because a flash could begin and end between two
    // checks that lie further apart.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(body.emits) << "frame " << frame;
        ASSERT_EQ(body.color, color) << "frame " << frame;
    }
}

TEST(Enemies, WaitOutOfRangeAndChaseWithinIt) {
    Arena arena{Standing(), HoldingFire(), Robot({6, 0, 30}, Brawler), Robot({6, 0, 50}, Brawler)};
    RunSeconds(1);
    EXPECT_EQ(arena.Robot(0).currentState, EnemyState::Walking);
    EXPECT_EQ(arena.Robot(1).currentState, EnemyState::Idle);

    arena.Level().Pause();
    // Lets the pause take hold before the position is noted; from then on the robot must not move
    // at all.
    RunFrames(2);
    const Vec3 paused = arena.Robot(0).Object().Position();
    RunSeconds(1);
    // The near robot had covered more than 2 units before the pause, so it was really walking.
    EXPECT_LT(paused.z, 28);
    EXPECT_THAT(arena.Robot(0).Object().Position(), IsNear(paused));
    EXPECT_NEAR(arena.Robot(1).Object().Position().z, 50, 0.01f);
}

// Either hero may be the one that is punched, so the loss is summed over both, from 200 in total.
// The 2.5 seconds start at the first punch, which keeps the length of the walk out of the result.
TEST(Enemies, ReachTheHeroesFromEverySideAndPunchTwoCoolDownsApart) {
    for (const Vec3& start : {Vec3{0, 0, 15}, Vec3{12, 0, 0}, Vec3{-12, 0, 0}, Vec3{3, 0, -12}}) {
        SCOPED_TRACE(PrintToString(start));
        Arena arena{Standing(), WithCar(), HoldingFire(), Robot(start, Brawler)};
        const auto damageTaken = [&] { return 200 - Health(arena.Lead()) - Health(arena.Car()); };
        ASSERT_TRUE(RunUntil([&] { return damageTaken() > 0; }, 5));
        RunSeconds(2.5f);
        EXPECT_EQ(damageTaken(), 15);
    }
}

TEST(Enemies, OneKilledInMidPunchStaysDead) {
    Arena arena{Standing(), HoldingFire(), Robot({0, 0, 10}, Brawler), Straggler()};
    Enemy& robot = arena.Robot(0);
    ASSERT_TRUE(RunUntil([&] { return robot.currentState == EnemyState::Punch; }));
    // Part of the way into the punch. Its remaining steps still come due after the death, and none
    // of them may set another state.
    RunSeconds(0.3f);
    Hurt(robot, 30);
    RunSeconds(0.3f);
    EXPECT_EQ(robot.currentState, EnemyState::Dead);
}

TEST(Health, BarsLeaveAtTheEndButTheCars) {
    Arena arena{Standing(), WithCar(), HoldingFire(), Robot({0, 0, 200})};
    const auto isShown = [](const Controller& unit) { return unit.healthBarManager->Object().IsActiveSelf(); };
    // Gives the bars a frame to appear, and below another one to react to the win.
    RunFrames(1);
    EXPECT_TRUE(isShown(arena.Lead()) && isShown(arena.Robot(0)));
    arena.Level().ShowWinDialog();
    RunFrames(1);
    EXPECT_FALSE(isShown(arena.Lead()));
    EXPECT_FALSE(isShown(arena.Robot(0)));
    EXPECT_TRUE(isShown(arena.Car()));
}

// The number of coins doesn't simply rise with size: a large robot drops 1 and a medium one 2. A
// robot left behind drops none but still counts as a kill.
TEST(Enemies, DropCoinsByTheirSizeButNoneWhenLeftBehind) {
    const struct {
        ControllerType size;
        bool isKilled;
        int coins;
    } cases[] = {{ControllerType::Small, true, 1},
                 {ControllerType::Medium, true, 2},
                 {ControllerType::Large, true, 1},
                 {ControllerType::Boss, true, 5},
                 {ControllerType::Medium, false, 0}};
    for (const auto& [size, isKilled, coins] : cases) {
        SCOPED_TRACE(EnumName(size));
        Arena arena{HoldingFire(), Robot({9, 0, 5}, [&](ControllerData& robot) { robot.controllerType = size; }),
                    Straggler()};
        if (isKilled) Hurt(arena.Robot(0), 30);
        RunSeconds(2.5f);
        EXPECT_EQ(arena.Level().TotalEnemyKill, 1);
        EXPECT_EQ(arena.Level().CollectedCoinCount, coins);
        // The one that remains is the second enemy; the first has been cleared away.
        EXPECT_EQ(arena.Level().AllEnemies->Children().size(), 1u);
    }
}

TEST(Enemies, AreLeftBehindInEveryModeButTheJoysticks) {
    for (const GameModeType mode : {GameModeType::ForwardMovement, GameModeType::JoystickMovement}) {
        SCOPED_TRACE(EnumName(mode));
        Arena arena{Mode(mode), HoldingFire(), Robot({9, 0, 5}), Straggler()};
        // Puts the robot 95 units behind at once. Where the heroes can turn back it has to stay,
        // and elsewhere it is removed and counted as killed.
        arena.PutAt({0, 0, 100});
        RunSeconds(0.5f);
        const bool isKept = mode == GameModeType::JoystickMovement;
        EXPECT_EQ(arena.Level().allSpawnedEnemies.size(), isKept ? 2u : 1u);
        EXPECT_EQ(arena.Level().TotalEnemyKill, isKept ? 0 : 1);
    }
}

// The first hit shows its 5 at once. The next three fall within the cool-down and are added up to
// 60, which appears when it is over. The bar doesn't wait: after 65 in all it stands at 0.35.
TEST(Health, HitsWithinACoolDownShowAsOneNumber) {
    Arena arena{Standing()};
    const HealthBarManager& bar = *arena.Lead().healthBarManager;
    EXPECT_FALSE(bar.healthBarBackground->IsLive());
    for (const float damage : {5.0f, 10.0f, 20.0f, 30.0f}) Hurt(arena.Lead(), damage);
    EXPECT_THAT(ShownNumbers(), ElementsAre("-5"));
    EXPECT_TRUE(bar.healthBarBackground->IsLive());
    EXPECT_FLOAT_EQ(bar.healthBarForeground->fillAmount, 0.35f);
    RunSeconds(0.6f);
    EXPECT_THAT(ShownNumbers(), ElementsAre("-60"));
    RunSeconds(0.6f);
    EXPECT_THAT(ShownNumbers(), IsEmpty());
}

TEST(Health, TheNumberOfAnExplosionAppearsByItsVictim) {
    Arena arena{Standing(), HoldingFire(), Robot({8, 0, 40})};
    Hurt(arena.Robot(0), 5);
    RunFrames(1);
    const Vec2 bar = arena.Robot(0).healthBarManager->recttransform->ScreenCenter();
    // Makes sure that the bar is off the middle of the screen, so that the comparison below
    // depends on where the robot is.
    EXPECT_GT(bar.x, kReferenceScreen.x / 2);
    EXPECT_THAT(DamageTextPool::instance->Object().FindInChildren<Text>()->GetRect().ScreenCenter(),
                IsWithin(150.0f, bar));
}

// Dividing 0 by 0 would not give a number, so the bar must be set to empty without it.
TEST(Health, AUnitWithoutFullHealthHasAnEmptyBar) {
    Arena arena{Standing(), Robot({0, 0, 200}, [](ControllerData& robot) { robot.TotalHealth = 0; })};
    EXPECT_EQ(arena.Robot(0).healthBarManager->healthBarForeground->fillAmount, 0);
}

} // namespace
} // namespace TavroZumbit::arena
