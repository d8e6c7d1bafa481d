#pragma once

#include <memory>
#include <vector>

#include "foundation/model/WeaponRecords.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Layers.h"

namespace platform {
class LineRenderer;
class ParticleSystem;
class RigidBody;
} // namespace platform

namespace TavroZumbit {

class gunScript;

/// Whatever a barrel fires: a bullet, missile or thrown object, or the lasting beam or flame.
/// It keeps all that a hit needs, so it flies on when its shooter is gone.
class GunFireProjectile final : public Component, public ContactListener {
public:
    /// The hand-over from the barrel. `targetPos` may be null.
    void SetTimeForAutoDestroy(float damage, SceneObject* targetPos, std::shared_ptr<GunData> data, gunScript& script);

    void Explode();
    void LaserFire();
    void FlameFire();
    void CheckAndGiveDamage(SceneObject& GameObj, Vec3 point);
    static void GiveDamageToEnemy(SceneObject& gameObject, float damage, DamageType damageType, Vec3 point,
                                  SceneObject& transform);
    static Vec3 GetCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    /// The point at `t` of a throw's arc from `p0` to `p2`.
    Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p2) const;

    float thrust = 0;
    Ref<RigidBody> thisRigidbody;
    Ref<LineRenderer> _lineRenderer; ///< The beam. Its object is switched off while the gun reloads.
    Ref<Collider> thisCollider;
    Ref<SceneObject> missileTarget;
    bool explodeOnTimer = false;
    float explosionTimer = 0;
    float timer = 0; ///< Its age in seconds.
    float TotalDamage = 0;
    float damage_radius = 0;
    std::shared_ptr<GunData> _gunData; ///< The gun's own, so later boosters show.
    Ref<gunScript> _gunScript;
    std::vector<Ref<ParticleSystem>> particleSystems; ///< The flame.
    float traveledDistance = 0;
    float elapsedTime = 0; ///< Seconds of steered flight.
    Vec3 startPoint;
    float travelTime = 0.6f;  ///< Seconds a throw takes.
    float rotationSpeed = 2;  ///< How fast a thrown object tips over.
    float ThrowHeight = 0.3f; ///< A throw's rise, as a share of its length.
    float launchHeight = 10;
    float launchWidth = 2;
    float launchForward = 10;
    float TotalMissileTime = 1.2f;    ///< Seconds a missile steers.
    bool isTriggerableGate = false;   ///< The last contact was not a static booster.
    Ref<SceneObject> impact_particle; ///< Where the beam ends.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    bool Is(GunFireType type) const { return _gunData && _gunData->_fireType == type; }
    const BullateGunObject& EffectSet();

    void ShowBeamImpact(Vec3 point);

    SceneObject* FindNewTarget() const;
    void SteerMissile(Vec3 target);
    void SteerThrow(Vec3 target);

    bool IsFlameBurning() const;
    void SpawnImpact();
    void Strike(SceneObject& object, Vec3 point);
    void Splash();

    LayerMask hitMask = 0;
    bool isEnemyShot = false;
    std::shared_ptr<const BullateGunObject> effectSet; ///< The gun's, as last seen.
};

} // namespace TavroZumbit
