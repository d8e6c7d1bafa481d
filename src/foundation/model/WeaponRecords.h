#pragma once
// Guns, their upgrade steps and levels, and the controllers that carry them.

#include "foundation/model/Asset.h"
#include "foundation/model/Enumerations.h"
#include "platform/paint/Sprite.h"

namespace TavroZumbit {

/// The tuning of one gun at one upgrade step. Boosters keep a value between its Min and Max.
struct GunData {
    UpgradeLevel upgradeLevel = UpgradeLevel::Upgrade_1;
    GunFireType _fireType = GunFireType::NormalFire;
    float GateUpdateValue = 0; ///< What a hit adds to a booster's value.
    int shotgunPellets = 0;
    bool rapidFire = false; ///< Without it, a bullet gun fires every frame.
    bool shotgunBehavior = false;
    bool hasShells = false;
    bool CameraShake = true;
    bool Torque = false;
    float bullet_torque = 0;
    float Minbullet_range = 30;
    float Maxbullet_range = 150;
    float bullet_range = 0;
    int MinMagazineSize = 30;
    int MaxMagazineSize = 30;
    int magazineSize = 30;
    float ReloadTimer = 3; ///< Seconds.
    float MinFireSpeed = 5000;
    float MaxFireSpeed = 10000;
    float FireSpeed = 1000; ///< The force that launches a shot.
    float MinFireRate = 0;
    float MaxFireRate = 0;
    float FireRate = 0;
    float MinFlameLength = 0;
    float MaxFlameLength = 0;
    float FlameLength = 0; ///< A flame reaches about a fifth of this.
    float MinDamage = 0;
    float MaxDamage = 0;
    float Damage = 0; ///< A laser or a flame deals it every frame or step.
    float thrustBackDistance = 0.05f;
    float thrustSpeed = 5;
    bool isThrust = false;
    float min_damage_radius = 0;
    float max_damage_radius = 0;
    float damage_radius = 0; ///< Of a missile's splash.
    float MinLaserRange = 0;
    float MaxLaserRange = 0;
    float LaserRange = 0;
    float MinLaserWidth = 0;
    float MaxLaserWidth = 0;
    float LaserWidth = 0;
};

/// The effect templates of one gun level.
struct BullateGunObject {
    Template muzzleflare;
    Template shellPrefab;
    Template BullatePrefab;
    Template impactPrefab;
    Template explosionPrefab;
};

/// The locators of a gun model.
struct GunObjects {
    Ref<SceneObject> spawnLocator;
    Ref<SceneObject> spawnLocatorMuzzleFlare;
    Ref<SceneObject> shellLocator;
    std::vector<Ref<SceneObject>> shotgunLocator;
};

/// Asset: one upgrade step.
struct UpgradeDataScriptable {
    GunData gunData;
    int totalHealth = 0;
    int totalAttack = 0;  ///< Only shown; the gun's own Damage is what hurts.
    int totalCoinAmt = 0; ///< The price of this step.
};

/// Asset: one weapon level.
struct GunsBehavious {
    int LevelupCoinValue = 0; ///< With the cards, the price of reaching this level.
    int LevelupCardValue = 0;
    Sprite UpgradeImageSprite;      ///< On the upgrade list.
    Sprite PopupUpgradeImageSprite; ///< On the upgrade popup.
    Sprite inGameImageSprite;       ///< On the car choice.
    WeaponType weaponType{};
    Template GunPrefab;
    std::vector<Asset<UpgradeDataScriptable>> UpgradeData; ///< By the saved CurrentProgressIndex.
    std::vector<BullateGunObject> BullateGunObjects;
};

/// Asset: one upgradeable controller.
struct LevelUpScriptable {
    int index = 0;
    bool isLock = false;        ///< For a new player.
    bool isUnAvailable = false; ///< For a new player.
    CardType cardType{};
    Sprite CardImage;
    std::string LevelupName;                            ///< Shown to the player; also the stem of its analytics events.
    std::vector<Asset<GunsBehavious>> eachGunBehaviour; ///< By the saved CurrentLevelIndex.
};

} // namespace TavroZumbit
