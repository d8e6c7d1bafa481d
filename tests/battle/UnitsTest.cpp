#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/health/DamageTextPool.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/Near.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

std::vector<std::string> ShownNumbers() {
    std::vector<std::string> numbers;
    for (const Text* label : DamageTextPool::instance->Object().FindAllInChildren<Text>()) {
        numbers.push_back(label->text);
    }
    return numbers;
}

TEST(Enemies, WaitOutOfRangeAndChaseWithinIt) {
    Arena arena{Standing(), HoldingFire(), Robot({6, 0, 30}, Brawler), Robot({6, 0, 50}, Brawler)};
    RunSeconds(1);
    EXPECT_EQ(arena.Robot(0).currentState, EnemyState::Walking);
    EXPECT_EQ(arena.Robot(1).currentState, EnemyState::Idle);

    arena.Level().Pause();
    RunFrames(2);
    const Vec3 paused = arena.Robot(0).Object().Position();
    RunSeconds(1);
    EXPECT_LT(paused.z, 28);
    EXPECT_THAT(arena.Robot(0).Object().Position(), IsNear(paused));
    EXPECT_NEAR(arena.Robot(1).Object().Position().z, 50, 0.01f);
}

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
    RunSeconds(0.3f);
    Hurt(robot, 30);
    RunSeconds(0.3f);
    EXPECT_EQ(robot.currentState, EnemyState::Dead);
}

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
        EXPECT_EQ(arena.Level().AllEnemies->Children().size(), 1u);
    }
}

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
    EXPECT_GT(bar.x, kReferenceScreen.x / 2);
    EXPECT_THAT(DamageTextPool::instance->Object().FindInChildren<Text>()->GetRect().ScreenCenter(),
                IsWithin(150.0f, bar));
}

TEST(Health, AUnitWithoutFullHealthHasAnEmptyBar) {
    Arena arena{Standing(), Robot({0, 0, 200}, [](ControllerData& robot) { robot.TotalHealth = 0; })};
    EXPECT_EQ(arena.Robot(0).healthBarManager->healthBarForeground->fillAmount, 0);
}

} // namespace
} // namespace TavroZumbit::arena
