/*
 * Fires the weapons of the shipped campaign in small arenas, to see that they hurt, flash, kick
 * and clean up after themselves. The weapons are first collected from a game of their own; then
 * each gets a fresh duel between the heroes and one robot, in which its carrier is the shooter.
 * The last test needs no duel and plays the effects of deaths and breakages directly.
 */
#include <set>

#include <gmock/gmock.h>

#include "battle/Arena.h"
#include "battle/weapons/gunScript.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit::arena {
namespace {

using namespace testing;

constexpr float kTough = 100000;
/// Longer than any shot flies, any wake lingers and any effect plays.
constexpr float kSettleSeconds = 5;

// The carrier decides who gets the weapon in the duel and whose gun the tests then watch.
struct Shipped {
    Asset<GunsBehavious> weapon;
    enum class Carrier { Lead, Car, Robot } carrier;
};

/// Every weapon level of the heroes, and every weapon that the campaign gives a robot.
std::vector<Shipped> ShippedWeapons() {
    using enum Shipped::Carrier;
    // This game ends with the function, before a caller builds its first arena; the returned list
    // goes on holding the weapons.
    const GameRun run{PrepareGame};
    const GameData& data = Use<GameData>();
    std::vector<Shipped> shipped;
    for (const auto& hero : data.AllLevelUpData) {
        for (const auto& weapon : hero->eachGunBehaviour) {
            shipped.push_back({weapon, hero->cardType == CardType::TX ? Lead : Car});
        }
    }
    // Starting with null makes the insertion below fail for unarmed robots, just as it does for a
    // weapon that was met before.
    std::set<Asset<GunsBehavious>> seen{nullptr};
    for (const auto& target : data.LevelProgressData->levelProgessClasses) {
        for (const auto& level : target.AllLevelData) {
            for (const auto& enemy : level->AllEnemies) {
                const auto& weapon = enemy.controllerClass.weaponData;
                if (seen.insert(weapon).second) shipped.push_back({weapon, Robot});
            }
        }
    }
    return shipped;
}

/// A small robot that stands in front of the hero who fires, or who is fired at. Only one of them has bullets.
std::vector<Change> Duel(const Shipped& shipped) {
    using Carrier = Shipped::Carrier;
    const float x = shipped.carrier == Carrier::Car ? 1.75f : kLineOfFire;
    // Captures a copy, because the returned changes are applied after this function has ended.
    const auto equipRobot = [shipped](ControllerData& robot) {
        robot.TotalHealth = kTough;
        if (shipped.carrier == Carrier::Robot) robot.weaponData = shipped.weapon;
    };
    const auto equipHero = [shipped](Plan& plan) {
        if (shipped.carrier == Carrier::Lead) plan.leadWeapon = shipped.weapon;
        if (shipped.carrier == Carrier::Car) plan.carWeapon = shipped.weapon;
    };
    // The car joins whoever carries the weapon, since the damage check adds up the health of both
    // heroes.
    return {Standing(), WithCar(), HoldingFire(), equipHero, Robot({x, 0, 25}, equipRobot)};
}

Controller& Shooter(const Arena& arena, Shipped::Carrier carrier) {
    if (carrier == Shipped::Carrier::Robot) return arena.Robot(0);
    if (carrier == Shipped::Carrier::Car) return arena.Car();
    return arena.Lead();
}

TEST(ShippedWeapons, EachHurtsWithEveryEffectSetAndLeavesNothingBehind) {
    for (const Shipped& shipped : ShippedWeapons()) {
        SCOPED_TRACE(shipped.weapon->GunPrefab.name);
        Arena arena{Duel(shipped)};
        // Shots that are already flying count among the roots but will be gone at the end. With 12
        // roots, 2 of them shots, the limit is 10.
        const size_t rootsAtStart = Use<World>().Roots().size() - ShotsInFlight().size();
        GunManager& gun = *Shooter(arena, shipped.carrier).handGunObject;
        const auto opponentsHealth = [&] {
            // A robot may hit either hero, so their health is taken together.
            return gun.isEnemy ? Health(arena.Lead()) + Health(arena.Car()) : Health(arena.Robot(0));
        };

        for (int set = 0; set < std::ssize(shipped.weapon->BullateGunObjects); ++set) {
            // Chooses the effect set by hand, so that each one has to do damage within its own
            // three seconds.
            gun.BullatePrefabNum = set;
            const float before = opponentsHealth();
            RunSeconds(3);
            EXPECT_LT(opponentsHealth(), before) << "effect set " << set;
        }

        // The roots can only fall back to the starting number if no new shots join while the old
        // ones run out, so the level is paused before the wait.
        arena.Level()._gameState = GameState::Pause;
        RunSeconds(kSettleSeconds);
        EXPECT_LE(Use<World>().Roots().size(), rootsAtStart);
        // Effects attached to the muzzle are children and not roots, so the count above would miss
        // one that stayed behind.
        const auto& atMuzzle = gun.allGunBarrel.front()->_gunsObj.spawnLocator->Children();
        EXPECT_THAT(atMuzzle, Each(Field(&SceneObject::name, Not(HasSubstr("Flashes")))));
    }
}

TEST(ShippedWeapons, BulletGunsFlashAndKickButLaunchersDoNeither) {
    using enum GunFireType;
    for (const Shipped& shipped : ShippedWeapons()) {
        SCOPED_TRACE(shipped.weapon->GunPrefab.name);
        Arena arena{Duel(shipped)};
        const GunManager& gun = *Shooter(arena, shipped.carrier).handGunObject;
        const GunFireType type = gun._gunData->_fireType;
        const bool launches = type == Missile || type == ThrowFire;
        // Other fire types are neither bullet guns nor launchers, so nothing is expected of them
        // here.
        if (!launches && type != NormalFire && type != MiniGunFire) continue;

        bool fired = false;
        bool flashed = false;
        bool kicked = false;
        // Looks after every single frame and keeps what it saw, as a flash or a kick may be over
        // long before the 180 frames are.
        for (int frame = 0; frame < 180; ++frame) {
            RunFrames(1);
            fired |= !ShotsInFlight().empty();
            for (const auto& barrel : gun.allGunBarrel) {
                if (const auto& flare = barrel->_gunsObj.spawnLocatorMuzzleFlare) {
                    flashed |= std::ranges::any_of(flare->Children(), [](const SceneObject* effect) {
                        return effect->name.find("Flashes") != std::string::npos;
                    });
                }
                kicked |= barrel->recoilAnimator && barrel->recoilAnimator->StateName() == "recoil";
            }
        }
        EXPECT_TRUE(fired);
        EXPECT_EQ(flashed, !launches);
        // A bullet gun without a recoil animator on its first barrel cannot kick, and is expected
        // not to.
        EXPECT_EQ(kicked, !launches && gun.allGunBarrel.front()->recoilAnimator);
    }
}

TEST(ShippedWeapons, TheEffectsOfDeathsAndBreakagesRemoveThemselves) {
    const GameRun run{PrepareGame};
    for (const std::string name :
         {"RobotBurst", "BossBurst", "Explosion", "HeroBlast", "WoodBreak", "StoneBreak", "MetalBreak"}) {
        const platform::Ref<SceneObject> effect = Template{"Effects/" + name}.Instantiate();
        RunSeconds(0.3f);
        // Shows that the effect lives for a while; without this, one that vanished at once would
        // pass the check below.
        EXPECT_TRUE(effect) << name;
        RunSeconds(kSettleSeconds);
        EXPECT_FALSE(effect) << name;
    }
}

} // namespace
} // namespace TavroZumbit::arena
