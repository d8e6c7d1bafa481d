// Arming, firing and reloading.

#include "battle/weapons/GunManager.h"

#include "battle/level/GamePlayManager.h"
#include "battle/units/Controller.h"
#include "battle/weapons/CameraShake.h"
#include "battle/weapons/gunScript.h"
#include "foundation/StaticData.h"
#include "platform/animation/Animator.h"

namespace TavroZumbit {

void GunManager::OnEnable() {
    // The action captures this gun, so OnDisable drops it and each enabling sets it anew.
    ReloadKernexAction = [this] { PerformReload(); };
}

void GunManager::OnDisable() {
    ReloadKernexAction = nullptr;
}

void GunManager::OnFirstFrame() {
    // Until this has run both masks are 0, and a shot copies its mask at launch, so one fired
    // earlier would hit nothing.
    EnemyLayerMask = CreateLayerMask({"SideWall", "Enemy", "BoosterTriggrable", "Obstacles", "Road"});
    PlayerLayerMask = CreateLayerMask({"Player", "Road"});
}

LayerMask GunManager::CreateLayerMask(const std::vector<std::string>& layerNames) {
    LayerMask mask = 0;
    for (const std::string& name : layerNames) {
        if (const int layer = Use<Layers>().Find(name); layer >= 0) mask |= MaskOf(layer);
    }
    return mask;
}

void GunManager::InitializeGunData(const GunData& data, Controller& controllerData) {
    BullatePrefabNum = 0;
    Object().SetLocalPosition(GunPos);
    // A new object, not an overwrite: shots in flight keep the data they were fired with.
    _gunData = std::make_shared<GunData>(StaticData::CloneClass(data));
    isEnemy = controllerData.controllerClass.isEnemy;
    controller = controllerData;
    currentBullets = _gunData->magazineSize;
    const auto barrels = Object().Parent()->FindAllInChildren<gunScript>();
    allGunBarrel.assign(barrels.begin(), barrels.end());
}

std::shared_ptr<const BullateGunObject> GunManager::EffectSet() const {
    const auto& weapon = controller->gunsBehavious;
    // This pointer refers to one entry but shares ownership of the whole weapon, which keeps the
    // entry alive. `at` throws if the index is past the last set.
    return {weapon, &weapon->BullateGunObjects.at(BullatePrefabNum)};
}

bool GunManager::MayFire() const {
    return GamePlayManager::instance->IsPlaying() && !controller->IsDead();
}

void GunManager::Fire() {
    // A beam or flame is served even while reloading, since that is when its barrel switches it off.
    const GunFireType type = _gunData->_fireType;
    const bool isContinuous = type == GunFireType::LaserBeam || type == GunFireType::FlameFire;
    if (!isContinuous && (isReloading || currentBullets <= 0)) return;

    SetAutoAimForBoss();
    GetTargetObject();
    if (isContinuous || !_gunData->rapidFire) return Shoot(true);
    // One routine empties the magazine. While it runs, further calls only refresh the target that
    // it shoots at.
    if (!isFiring) StartRoutine(RapidFire());
}

void GunManager::Shoot(bool isCallReload) {
    if (!targetObject) return;
    if (_gunData->CameraShake && CameraShake::Instance) CameraShake::Instance->Shake();

    if (_gunData->_fireType == GunFireType::Missile && !isFire) {
        // A volley costs one bullet however many barrels launch, and its reload check waits until
        // it ends.
        MissileCourotine = StartRoutine(FireMissleOneByOne([this, isCallReload] {
            isFire = false;
            if (isCallReload) Run(ReloadKernexAction);
        }));
        --currentBullets;
        return;
    }

    isFire = false;
    // `|=` does not stop at the first success as `||` would, so each barrel gets its turn.
    // Together they use one bullet, or none if no barrel fired.
    for (const auto& barrel : allGunBarrel) isFire |= FireBarrel(*barrel);
    if (isFire) --currentBullets;
    if (isCallReload) Run(ReloadKernexAction);
}

bool GunManager::FireBarrel(gunScript& barrel) {
    const auto fire = [&](auto routine) {
        (barrel.*routine)(_gunData, *controller, isEnemy, targetObject.Get());
        return true;
    };
    switch (_gunData->_fireType) {
        case GunFireType::NormalFire: return fire(&gunScript::ShootBullet);
        case GunFireType::MiniGunFire: return fire(&gunScript::MiniGunFire);
        case GunFireType::LaserBeam: return fire(&gunScript::LaserShoot);
        case GunFireType::FlameFire: return fire(&gunScript::FlameFire);
        case GunFireType::ThrowFire:
            // A unit that is not idle throws nothing, and so spends no bullet.
            return controller->currentState == EnemyState::Idle && fire(&gunScript::LaunchMissile);
        case GunFireType::Missile: break; // Only volleys launch them.
    }
    return false;
}

Routine GunManager::FireMissleOneByOne(Action action) {
    // Loops over a copy, because InitializeGunData may refill the list while this routine waits.
    for (const auto& barrel : std::vector(allGunBarrel)) {
        if (!MayFire()) break;
        // The target may have gone since the last barrel, so one new search is made before the
        // volley is cut short.
        if (!targetObject) GetTargetObject();
        if (!targetObject) break;
        isFire = true;
        barrel->LaunchMissile(_gunData, *controller, isEnemy, targetObject.Get());
        co_await Seconds{_gunData->FireRate};
    }
    // Also reached after a break, so that `isFire` is cleared and the reload check still happens.
    Run(std::move(action));
}

Routine GunManager::RapidFire() {
    isFiring = true;
    while (_gunData->rapidFire && currentBullets > 0) {
        // The reload is left to the end of the loop. While the level is not playing or there is no
        // target, the loop keeps waiting and spends no bullet.
        if (MayFire()) Shoot(false);
        co_await Seconds{_gunData->FireRate};
    }
    isFiring = false;
    // If `rapidFire` was turned off with bullets left, this does nothing and they stay in the
    // magazine.
    PerformReload();
}

void GunManager::PerformReload() {
    if (currentBullets <= 0) StartRoutine(Reload());
}

Routine GunManager::Reload() {
    isReloading = true;
    for (const auto& barrel : allGunBarrel) {
        if (barrel->gunFireAnimator) barrel->gunFireAnimator->SetBool("isStart", false);
    }
    co_await Seconds{_gunData->ReloadTimer};
    isReloading = false;
    // Read after the wait, so a magazine size that changed during the reload already counts.
    currentBullets = _gunData->magazineSize;
}

Routine GunManager::HandleHandThrust() {
    isThrusting = true;
    const Ref<SceneObject> hand = Object().Parent();
    // Read before the hand moves. A second run started midway would take a shifted position for
    // the rest, and `isThrusting` marks that time.
    const Vec3 rest = hand->LocalPosition();
    const Vec3 back = rest - kForward * _gunData->thrustBackDistance;
    const std::pair<Vec3, Vec3> strokes[] = {{rest, back}, {back, rest}};
    for (const auto& [from, to] : strokes) {
        // `thrustSpeed` is the seconds per stroke: 0.1 takes about 0.2 s there and back. At 0 the
        // loop is skipped, so nothing is divided by it.
        for (float elapsed = 0; elapsed < _gunData->thrustSpeed; elapsed += GameClock().delta) {
            hand->SetLocalPosition(Lerp(from, to, elapsed / _gunData->thrustSpeed));
            co_await NextFrame{};
        }
    }
    // The last frame of a stroke stops short of its end, so the hand is set to its exact rest
    // here.
    hand->SetLocalPosition(rest);
    isThrusting = false;
}

} // namespace TavroZumbit
