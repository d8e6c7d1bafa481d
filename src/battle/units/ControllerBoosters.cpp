// What each kind of booster does to a unit.

#include "battle/health/HealthBarManager.h"
#include "battle/units/Controller.h"
#include "battle/weapons/GunManager.h"
#include "foundation/StaticData.h"

namespace TavroZumbit {
namespace {

/// The booster's value as a percentage of `current`, in whole numbers.
float Percent(const BoosterData& booster, float current) {
    return StaticData::ApplyPercentageBoost(current, booster.BoosterValue);
}

float NumberOrPercent(const BoosterData& booster, float current) {
    // With a value of 20 and a current 50, a number booster gives 20 and a percentage booster 10.
    return booster.isNumber ? booster.BoosterValue : Percent(booster, current);
}

// Adds a signed amount and keeps the result within the limits, so a negative booster lowers the
// value through the same path. Near a limit part of the change is lost: 90 plus 20 with a maximum
// of 100 gives 100.
template <class T>
void Change(T& value, T amount, T minimum, T maximum) {
    value = Clamp(value + amount, minimum, maximum);
}

} // namespace

void Controller::ChangeHealth(const BoosterData& booster) {
    HealthBarManager& bar = *healthBarManager;
    // The percentage is of the health left, not of the maximum: 50 percent at 40 health adds 20.
    Change(bar.currentHealth, NumberOrPercent(booster, bar.currentHealth), 0.0f, bar.maxHealth);
    bar.AfterAttackHealth = bar.currentHealth;
    bar.UpdateHealthBar();
}

// Needs a gun in hand, as do the other gun changes below, since the gun is used unchecked.
void Controller::ChangeGunDamage(const BoosterData& booster) {
    GunData& gun = *handGunObject->_gunData;
    Change(gun.Damage, Percent(booster, gun.Damage), gun.MinDamage, gun.MaxDamage);
    if (booster.BoosterValue > 0) {
        // A positive booster also moves on to the next bullet prefab and stops at the last: with 3
        // prefabs the number ends at 2. A negative one lowers the damage but keeps the prefab.
        Change(handGunObject->BullatePrefabNum, 1, 0, int(gunsBehavious->BullateGunObjects.size()) - 1);
    }
}

void Controller::ChangeRecoilTime(const BoosterData& booster) {
    GunData& gun = *handGunObject->_gunData;
    if (gunsBehavious->weaponType == WeaponType::LaserBeam) {
        Change(gun.LaserRange, -Percent(booster, gun.LaserRange), gun.MinLaserRange, gun.MaxLaserRange);
    } else {
        // The minus makes a positive booster lower FireRate: 20 percent takes 100 down to 80, but
        // not below MinFireRate.
        Change(gun.FireRate, -Percent(booster, gun.FireRate), gun.MinFireRate, gun.MaxFireRate);
    }
}

void Controller::ChangeFireSpeed(const BoosterData& booster) {
    GunData& gun = *handGunObject->_gunData;
    // The weapon type chooses what grows: the blast radius for rocket launchers, the reach for
    // lasers and flames, and FireSpeed for the rest.
    switch (gunsBehavious->weaponType) {
        case WeaponType::RocketLauncher:
            Change(gun.damage_radius, Percent(booster, gun.damage_radius), gun.min_damage_radius,
                   gun.max_damage_radius);
            break;
        case WeaponType::LaserBeam:
        case WeaponType::FlameFireGun:
            Change(gun.LaserRange, Percent(booster, gun.LaserRange), gun.MinLaserRange, gun.MaxLaserRange);
            break;
        default: Change(gun.FireSpeed, Percent(booster, gun.FireSpeed), gun.MinFireSpeed, gun.MaxFireSpeed);
    }
}

void Controller::ChangeMagazineSize(const BoosterData& booster) {
    GunData& gun = *handGunObject->_gunData;
    if (gun._fireType == GunFireType::Missile) return;
    // The value is a number of rounds, not a percentage, and the cast drops its fraction: 2.9 adds
    // 2. Missile guns have already returned unchanged.
    Change(gun.magazineSize, int(booster.BoosterValue), gun.MinMagazineSize, gun.MaxMagazineSize);
}

void Controller::ChangeFireRange(const BoosterData& booster) {
    GunData& gun = *handGunObject->_gunData;
    if (gun._fireType == GunFireType::Missile) return;
    // Unlike the other gun changes, range follows the booster's isNumber flag, so it can grow by a
    // fixed distance.
    Change(gun.bullet_range, NumberOrPercent(booster, gun.bullet_range), gun.Minbullet_range, gun.Maxbullet_range);
}

} // namespace TavroZumbit
