// What a projectile does to the things it meets.

#include "battle/boosters/BoosterController.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/health/HealthBarManager.h"
#include "battle/units/Controller.h"
#include "battle/weapons/GunFireProjectile.h"
#include "battle/weapons/GunManager.h"
#include "battle/weapons/HitLookup.h"
#include "battle/weapons/gunScript.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Queries.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit {
namespace {

bool IsOnBoosterLayer(const SceneObject& object) {
    return object.layer == int(AllLayers::BoosterTriggrable);
}

BoosterController* BoosterOn(const SceneObject& object) {
    return IsOnBoosterLayer(object) ? object.Find<BoosterController>() : nullptr;
}

bool IsStaticBooster(const SceneObject& object) {
    // An object's own booster decides by its flag. Only without one is a group on the object
    // asked.
    if (const auto* booster = BoosterOn(object)) return booster->boosterData.isStatic;
    const auto* group = object.Find<BoosterManager>();
    return group && group->IsStatic();
}

bool IsDeadUnit(const SceneObject& object) {
    const auto* unit = FindOnParentOrSelf<Controller>(object);
    return unit && unit->healthBarManager->isDie;
}

} // namespace

void GunFireProjectile::OnTriggerEnter(Collider& other) {
    // A trigger reports no contact point, so the point of the other collider nearest to the shot
    // is used. From here on triggers and collisions share one path.
    OnCollisionEnter({other, other.ClosestPoint(Object().Position())});
}

void GunFireProjectile::OnTriggerStay(Collider& other) {
    // Only a flame strikes again while contact lasts. For other shots the first touch is the one
    // that counts.
    if (Is(GunFireType::FlameFire)) OnTriggerEnter(other);
}

void GunFireProjectile::OnCollisionEnter(const Collision& collision) {
    // A flame's contacts count only while its barrel exists and is burning. Other shots do not
    // need their barrel to hit.
    if (!Is(GunFireType::FlameFire) || IsFlameBurning()) CheckAndGiveDamage(collision.other.Object(), collision.point);
}

void GunFireProjectile::OnCollisionStay(const Collision& collision) {
    if (Is(GunFireType::FlameFire)) OnCollisionEnter(collision);
}

bool GunFireProjectile::IsFlameBurning() const {
    return _gunScript && _gunScript->isFlameActive && !_gunScript->isDeactive();
}

void GunFireProjectile::CheckAndGiveDamage(SceneObject& GameObj, Vec3 point) {
    isTriggerableGate = !IsStaticBooster(GameObj);
    // Returning here leaves the shot alive, so dead units and layers outside the mask do not use
    // it up.
    if (!HasLayer(hitMask, GameObj.layer) || IsDeadUnit(GameObj)) return;

    if (isTriggerableGate) SpawnImpact();
    // A flame burns on, and reaches static boosters too. Everything else passes through those, or ends here.
    if (Is(GunFireType::FlameFire)) return Strike(GameObj, point);
    if (!isTriggerableGate) return;
    // A beam deals its damage by ray in LaserFire, so a contact adds none.
    if (!Is(GunFireType::LaserBeam)) Strike(GameObj, point);
    Object().SetActive(false);
    Object().Destroy();
}

void GunFireProjectile::SpawnImpact() {
    const Template& impact = EffectSet().impactPrefab;
    if (!impact) return;
    // The effect faces back along the flight. Missiles, and shots without a body, have it in the
    // default rotation.
    const bool facesBack = thisRigidbody && !Is(GunFireType::Missile);
    impact.Instantiate(Object().Position(), facesBack ? LookRotation(-thisRigidbody->velocity) : Quat{});
}

void GunFireProjectile::Strike(SceneObject& object, Vec3 point) {
    // A booster takes the gun's gate value instead of damage, whatever the kind of shot.
    if (auto* booster = BoosterOn(object)) return booster->AddDamageValue(_gunData->GateUpdateValue);
    // The object that was struck gets no direct hit from a launched shot. It is hurt only as one
    // of those within the radius.
    if (IsLaunched(_gunData->_fireType)) return Splash();
    GiveDamageToEnemy(object, TotalDamage, DamageType::Fire, point, object);
}

void GunFireProjectile::Splash() {
    std::vector<Collider*> caught = physics::OverlapSphere(Object().Position(), damage_radius, hitMask);
    // Colliders with nothing to damage must go before the split, or they would use up shares. A
    // damage of 90 over three colliders is 30 each, and a unit caught by two of its colliders gets
    // two shares. If none is left, the loop does not run and nothing is divided.
    std::erase_if(caught,
                  [](const Collider* collider) { return !FindOnParentOrSelf<IDamageable>(collider->Object()); });
    for (const Collider* collider : caught) {
        SceneObject& object = collider->Object();
        GiveDamageToEnemy(object, TotalDamage / float(caught.size()), DamageType::Explosion, {}, object);
    }
}

void GunFireProjectile::GiveDamageToEnemy(SceneObject& gameObject, float damage, DamageType damageType, Vec3 point,
                                          SceneObject& transform) {
    // Objects without a receiver are passed over silently, so callers need not check first.
    if (auto* receiver = FindOnParentOrSelf<IDamageable>(gameObject)) {
        receiver->TakeDamage(damage, damageType, point, transform, FindOnParent<Controller>(gameObject));
    }
}

void GunFireProjectile::LaserFire() {
    LineRenderer& line = *_lineRenderer;
    const Vec3 origin = Object().Position();
    const Vec3 direction = Object().Forward();
    const float range = _gunData->LaserRange;
    // OnFrame calls this every frame, so damage and gate value are applied once per frame of
    // contact. While the beam's object is off no ray is cast, which leads to the branch without a
    // hit and hides the impact effect.
    const auto hit = line.Object().IsActive() ? physics::Raycast(origin, direction, range, hitMask) : std::nullopt;
    line.points = {origin, hit ? hit->point : origin + direction * range};
    line.startWidth = line.endWidth = _gunData->LaserWidth;
    if (!hit) {
        if (impact_particle) impact_particle->SetActive(false);
        return;
    }

    SceneObject& object = hit->collider->Object();
    if (!IsOnBoosterLayer(object)) {
        GiveDamageToEnemy(object, TotalDamage, DamageType::Laser, hit->point, object);
    } else if (auto* booster = BoosterOn(object); booster && !booster->boosterData.isStatic) {
        booster->AddDamageValue(_gunData->GateUpdateValue);
    }
    ShowBeamImpact(hit->point);
}

void GunFireProjectile::ShowBeamImpact(Vec3 point) {
    // The effect is made at the first hit, then moved and reused. A later change of effect set
    // does not replace it.
    if (!impact_particle) {
        const Template& impact = EffectSet().impactPrefab;
        if (!impact) return;
        impact_particle = impact.Instantiate(point, {}, &Object());
    }
    impact_particle->SetActive(true);
    impact_particle->SetPosition(point);
}

} // namespace TavroZumbit
