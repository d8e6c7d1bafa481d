/*
 * Checks weapons in two degrees of strictness. CheckWeapon holds for any weapon, so the level
 * rules call it for enemies. CheckController goes further for the player's weapons: each must pass
 * CheckWeapon and then the extra rules on prices, steps and booster bounds. Which numbers a gun
 * must have depends on its _fireType, and errors point to where the weapon or step was written,
 * not to where it was named.
 */
#include <fmt/core.h>

#include "foundation/data/DataRules.h"

namespace TavroZumbit {
namespace {

/// With a single step there is nothing to buy, and the upgrade popup has no bar to fill.
constexpr size_t kFewestOwnSteps = 2;

// Decides where FireSpeed and GateUpdateValue are checked. A new fire type with bullets must be
// added here, or both go unchecked for it.
bool FiresBullets(const GunData& gun) {
    return gun._fireType == GunFireType::NormalFire || gun._fireType == GunFireType::MiniGunFire;
}

void CheckGun(const GunData& gun, const JsonPlace& at) {
    RequirePositive(at / "Damage", gun.Damage);
    RequirePositive(at / "magazineSize", gun.magazineSize);
    RequireNotNegative(at / "ReloadTimer", gun.ReloadTimer);
    RequireNotNegative(at / "FireRate", gun.FireRate);
    if (FiresBullets(gun)) RequirePositive(at / "FireSpeed", gun.FireSpeed);
    if (gun._fireType == GunFireType::Missile) RequirePositive(at / "damage_radius", gun.damage_radius);
    if (gun._fireType == GunFireType::LaserBeam) RequirePositive(at / "LaserRange", gun.LaserRange);
    if (gun._fireType == GunFireType::FlameFire) RequirePositive(at / "FlameLength", gun.FlameLength);
}

/// A booster clamps the value that it changes, so one that lies outside its bounds would jump.
void CheckBoostBounds(const GunData& gun, const JsonPlace& at) {
    // Both bounds are included. A minimum above its maximum is caught as well, since no value can
    // satisfy it: with 5 and 3, even 4 is rejected.
    const auto within = [&at](std::string_view field, double value, double least, double most) {
        if (value >= least && value <= most) return;
        (at / field).Reject(fmt::format("must lie between its minimum ({:g}) and its maximum ({:g})", least, most));
    };

    within("Damage", gun.Damage, gun.MinDamage, gun.MaxDamage);
    if (FiresBullets(gun)) within("FireSpeed", gun.FireSpeed, gun.MinFireSpeed, gun.MaxFireSpeed);
    // The fire type selects the bounds: a LaserBeam is held to LaserRange in place of FireRate,
    // and a Missile to damage_radius in place of bullet_range and magazineSize.
    if (gun._fireType == GunFireType::LaserBeam) {
        within("LaserRange", gun.LaserRange, gun.MinLaserRange, gun.MaxLaserRange);
    } else {
        within("FireRate", gun.FireRate, gun.MinFireRate, gun.MaxFireRate);
    }
    if (gun._fireType == GunFireType::Missile) {
        within("damage_radius", gun.damage_radius, gun.min_damage_radius, gun.max_damage_radius);
    } else {
        within("bullet_range", gun.bullet_range, gun.Minbullet_range, gun.Maxbullet_range);
        within("magazineSize", gun.magazineSize, gun.MinMagazineSize, gun.MaxMagazineSize);
    }
}

void CheckOwnStep(const UpgradeDataScriptable& step, const JsonPlace& at) {
    RequirePositive(at / "totalHealth", step.totalHealth);
    RequireNotNegative(at / "totalAttack", step.totalAttack);
    RequireNotNegative(at / "totalCoinAmt", step.totalCoinAmt);

    const GunData& gun = step.gunData;
    (at / "gunData" / "_fireType").Require(gun._fireType != GunFireType::ThrowFire, "only enemies throw");
    if (FiresBullets(gun)) RequirePositive(at / "gunData" / "GateUpdateValue", gun.GateUpdateValue);
    CheckBoostBounds(gun, at / "gunData");
}

void CheckOwnWeapon(const Asset<GunsBehavious>& weapon, const AssetPlaces& places) {
    // Covers the gun numbers of every step, so CheckOwnStep has only the player's extra rules to
    // add.
    CheckWeapon(weapon, places);
    const JsonPlace& at = places.Of(weapon);
    RequireNotNegative(at / "LevelupCoinValue", weapon->LevelupCoinValue);
    RequireNotNegative(at / "LevelupCardValue", weapon->LevelupCardValue);
    (at / "UpgradeData").Require(weapon->UpgradeData.size() >= kFewestOwnSteps, "needs at least two steps");
    for (const auto& step : weapon->UpgradeData) CheckOwnStep(*step, places.Of(step));
}

} // namespace

void CheckWeapon(const Asset<GunsBehavious>& weapon, const AssetPlaces& places) {
    const JsonPlace& at = places.Of(weapon);
    RequireKind(at / "GunPrefab", weapon->GunPrefab, {"Guns/"});
    // One step is enough here, as for an enemy's weapon; CheckOwnWeapon asks for two.
    RequireSome(at / "UpgradeData", weapon->UpgradeData);
    for (const auto& step : weapon->UpgradeData) CheckGun(step->gunData, places.Of(step) / "gunData");

    RequireSome(at / "BullateGunObjects", weapon->BullateGunObjects);
    for (size_t i = 0; i < weapon->BullateGunObjects.size(); ++i) {
        RequireKind((at / "BullateGunObjects")[i] / "BullatePrefab", weapon->BullateGunObjects[i].BullatePrefab,
                    {"Shots/"});
    }
}

void CheckController(const Asset<LevelUpScriptable>& controller, const AssetPlaces& places) {
    const JsonPlace& at = places.Of(controller);
    RequireSome(at / "LevelupName", controller->LevelupName);
    RequireSome(at / "eachGunBehaviour", controller->eachGunBehaviour);
    for (const auto& weapon : controller->eachGunBehaviour) CheckOwnWeapon(weapon, places);
}

} // namespace TavroZumbit
