// The fire routines.

#include "battle/weapons/gunScript.h"

#include "battle/level/GamePlayManager.h"
#include "battle/units/Controller.h"
#include "battle/weapons/GunFireProjectile.h"
#include "battle/weapons/GunManager.h"
#include "platform/animation/Animator.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit {
namespace {

constexpr float kWindUpSeconds = 0.6f;
/// A flame goes out when its target is this far away.
constexpr float kFlameReach = 40;

// The copy gets no parent, so it does not follow the barrel afterwards, unlike one made by
// SpawnOn.
SceneObject& SpawnAt(const Template& source, const SceneObject& locator) {
    return source.Instantiate(locator.Position(), locator.Rotation());
}

SceneObject& SpawnOn(const Template& source, SceneObject& locator) {
    return source.Instantiate(locator.Position(), locator.Rotation(), &locator);
}

} // namespace

void gunScript::Bind(Controller& unit, bool enemy) {
    controller = unit;
    isEnemy = enemy;
}

// A barrel without a gun_Manager counts as ready.
bool gunScript::isDeactive() const {
    return gun_Manager && gun_Manager->isReloading;
}

// The shot from spawnLocator is always fired, and pellets come on top of it. Their number is
// capped by the locators: with shotgunPellets 5 and 3 locators, 4 shots leave the barrel. Each
// carries the full Damage, not a share of it.
void gunScript::ShootBullet(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy,
                            SceneObject* aimTarget) {
    Bind(data, enemy);
    PlayShotEffects(*gunData);
    FireShot(gunData, *_gunsObj.spawnLocator, *_gunsObj.spawnLocator, aimTarget);
    if (!gunData->shotgunBehavior) return;

    const int pellets = std::min(gunData->shotgunPellets, int(_gunsObj.shotgunLocator.size()));
    for (int i = 0; i < pellets; ++i) {
        const SceneObject& muzzle = *_gunsObj.shotgunLocator[i];
        FireShot(gunData, muzzle, muzzle, aimTarget);
    }
}

void gunScript::MiniGunFire(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy,
                            SceneObject* target) {
    Bind(data, enemy);
    PlayShotEffects(*gunData);
    if (gunFireAnimator) gunFireAnimator->SetBool("isStart", true);
    const auto& muzzles = _gunsObj.shotgunLocator;
    // A random muzzle gives the position and the push, while spawnLocator gives the rotation and
    // the spin axis. shotgunLocator must not be empty, or at() throws.
    FireShot(gunData, *muzzles.at(Dice().Int(0, int(muzzles.size()))), *_gunsObj.spawnLocator, target);
}

void gunScript::PlayShotEffects(const GunData& gunData) {
    const auto effects = gun_Manager->EffectSet();
    if (effects->muzzleflare) SpawnOn(effects->muzzleflare, *_gunsObj.spawnLocatorMuzzleFlare);
    if (gunData.hasShells && effects->shellPrefab) SpawnAt(effects->shellPrefab, *_gunsObj.shellLocator);
    if (recoilAnimator) recoilAnimator->SetTrigger("recoil_trigger");
}

// A shot without a RigidBody gets no push or spin but is still handed over, so one that moves by
// its own means works too.
void gunScript::FireShot(const std::shared_ptr<GunData>& gunData, const SceneObject& muzzle, const SceneObject& axes,
                         SceneObject* target) {
    SceneObject& shot = gun_Manager->EffectSet()->BullatePrefab.Instantiate(muzzle.Position(), axes.Rotation());
    if (auto* body = shot.Find<RigidBody>()) {
        body->AddForce(muzzle.Forward() * gunData->FireSpeed);
        if (gunData->Torque) body->AddTorque(axes.Up() * gunData->bullet_torque);
    }
    HandOver(shot, gunData, target);
}

void gunScript::HandOver(SceneObject& shot, const std::shared_ptr<GunData>& gunData, SceneObject* target) {
    if (auto* projectile = shot.Find<GunFireProjectile>()) {
        projectile->SetTimeForAutoDestroy(gunData->Damage, target, gunData, *this);
    }
}

// Meant to be called again and again while the gun fires. Only the call that finds the beam off
// does any work; the others return at the exchange. The beam object is made once, then hidden and
// shown again.
void gunScript::LaserShoot(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* target) {
    Bind(data, enemy);
    if (!target || isDeactive()) return SwitchOffLastingShot();
    if (std::exchange(isLaserActive, true)) return;
    if (!eCExplodingProjectile) CreateLastingShot(gunData, target);
    ShowBeam(true);
}

void gunScript::FlameFire(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* target) {
    Bind(data, enemy);
    // From here on a target out of reach is treated as no target: at 39.9 the flame burns, at 40
    // it goes out.
    if (target && glm::distance(target->Position(), Object().Position()) >= kFlameReach) target = nullptr;
    if (!eCExplodingProjectile) CreateLastingShot(gunData, target);
    if (!target || isDeactive()) return SwitchOffLastingShot();

    // isFlameActive starts out true, so Play is called only after SwitchOffLastingShot has cleared
    // the flag. Rate and speed are written on each call, so changed gun data takes effect while
    // the flame burns.
    const bool wasActive = std::exchange(isFlameActive, true);
    if (!eCExplodingProjectile) return;
    for (const auto& system : eCExplodingProjectile->particleSystems) {
        ChangeEmissionInterval(*system, gunData->FireRate);
        ChangeStartSpeed(*system, gunData->FlameLength);
        if (!wasActive) system->Play();
    }
}

// The shot is attached to the locator, so it moves with the barrel. eCExplodingProjectile stays
// empty when the effect set has no BullatePrefab or the prefab carries no GunFireProjectile, so
// callers must check it afterwards.
void gunScript::CreateLastingShot(const std::shared_ptr<GunData>& gunData, SceneObject* target) {
    const auto effects = gun_Manager->EffectSet();
    if (effects->muzzleflare) muzzleflare = SpawnOn(effects->muzzleflare, *_gunsObj.spawnLocatorMuzzleFlare);
    if (!effects->BullatePrefab) return;
    if (!rocketInstance) rocketInstance = SpawnOn(effects->BullatePrefab, *_gunsObj.spawnLocator);
    eCExplodingProjectile = rocketInstance->Find<GunFireProjectile>();
    HandOver(*rocketInstance, gunData, target);
}

void gunScript::ShowBeam(bool shown) {
    if (eCExplodingProjectile && eCExplodingProjectile->_lineRenderer) {
        eCExplodingProjectile->_lineRenderer->Object().SetActive(shown);
    }
}

// Hides the line and stops the particles but keeps the projectile, ready for the next shot; only
// the muzzle effect is destroyed. OnFrame may call this every frame, even before anything was
// made, so each step checks its object first.
void gunScript::SwitchOffLastingShot() {
    isLaserActive = isFlameActive = false;
    ShowBeam(false);
    if (muzzleflare) muzzleflare->Destroy();
    if (!eCExplodingProjectile) return;
    for (const auto& system : eCExplodingProjectile->particleSystems) system->Stop(Children::Untouched);
}

// The value is stored as the system's rate just as it comes, without being inverted.
void gunScript::ChangeEmissionInterval(ParticleSystem& system, float interval) {
    system.emits = true;
    system.settings.rate = interval;
}

void gunScript::ChangeStartSpeed(ParticleSystem& system, float length) {
    system.settings.speed = length;
}

// A null target must return before the flag is raised, because no routine would then start to
// lower it. The shot itself is made only after the wind-up, at the place where spawnLocator is by
// then.
void gunScript::LaunchMissile(const std::shared_ptr<GunData>& _gunData, Controller& data, bool enemy,
                              SceneObject* targetObject) {
    Bind(data, enemy);
    if (!targetObject) return;
    GamePlayManager::instance->isMissileShootStart = true;
    if (_gunData->_fireType == GunFireType::ThrowFire) data.SetState(EnemyState::Throw);

    ++launchesWindingUp;
    // The closure holds its own shared_ptr, so the gun data outlives the caller's. The target is
    // kept as a Ref and looked up only when the shot is made, since much can happen to it during
    // the wait.
    StartRoutine(InvokeAction([this, _gunData, target = Ref<SceneObject>(targetObject)] {
        --launchesWindingUp;
        GamePlayManager::instance->isMissileShootStart = false;
        HandOver(SpawnAt(gun_Manager->EffectSet()->BullatePrefab, *_gunsObj.spawnLocator), _gunData, target.Get());
    }));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the wait.
Routine gunScript::InvokeAction(Action action) {
    co_await Seconds{kWindUpSeconds};
    Run(std::move(action));
}

void gunScript::OnDisable() {
    // Its wind-ups end here, and every enemy's chase is waiting for them.
    if (std::exchange(launchesWindingUp, 0) > 0 && GamePlayManager::instance) {
        GamePlayManager::instance->isMissileShootStart = false;
    }
}

} // namespace TavroZumbit
