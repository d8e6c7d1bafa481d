#pragma once
// The words in which a test or benchmark describes its level. Each is a change to the plain plan: the lead alone on an
// endless road, running 10 units a second, with a gun that deals 10 five times a second.

#include <functional>

#include "foundation/model/LevelData.h"

namespace TavroZumbit::arena {

struct Plan {
    Plan();

    LevelData level;
    Asset<GunsBehavious> leadWeapon;
    Asset<GunsBehavious> carWeapon; ///< Of every car.
};

using Change = std::function<void(Plan&)>;

/// A weapon of bare templates, without looks or sounds, whose one step gives 100 health.
Asset<GunsBehavious> Weapon(GunFireType type);
GunData& GunOf(const Asset<GunsBehavious>& weapon);
void AddBareWeaponTemplates(TemplateLibrary& library);

// The level

Change Level(std::function<void(LevelData&)> edit);
/// Every segment has this mode.
Change Mode(GameModeType mode);
/// The heroes hold their line, and only move when they are dragged.
inline Change Standing() {
    return Mode(GameModeType::LefRightMovement);
}
Change WinBy(LevelWinType type, float goal);

// The heroes

Change WithCar();
Change LeadGun(GunFireType type, std::function<void(GunData&)> edit = {});
Change LeadWithDamage(float damage);
/// Neither hero has a bullet.
Change HoldingFire();

// What they meet

/// The lead's gun fires along this x while the group is in the middle of the road.
constexpr float kLineOfFire = -1;

/// A small robot with 30 health that stands where it is.
Change Robot(Vec3 position, std::function<void(ControllerData&)> edit = {});
/// A robot out of all reach, so that the level goes on when the others are gone.
inline Change Straggler() {
    return Robot({0, 0, 340});
}
/// Makes a robot chase, and punch for 5 with a cool-down of half a second.
void Brawler(ControllerData& robot);
std::function<void(ControllerData&)> ArmedWith(GunFireType type);

Change Obstacle(const std::string& kind, Vec3 position, float hp, std::function<void(ObstcleData&)> edit = {});
/// Puts `prize` on the obstacle that was added last.
Change Carrying(BoosterData prize);

BoosterData Boost(BoosterType type, float value, bool isNumber = false);
inline BoosterData Damage(float percent) {
    return Boost(BoosterType::Damage, percent);
}
constexpr float kGateRowZ = 20;
/// A row across the road, listed from the left.
Change GateRow(std::vector<BoosterData> gates);
Change PickUp(Vec3 position, BoosterData booster);

} // namespace TavroZumbit::arena
