/*
 * Supplies the parts that shots are assembled from: a body with a hit sphere, an optional fuse, a
 * tracer, a wake, and particle settings for muzzle fire and exhaust. A builder starts with
 * FlyingShot or LaunchedShot and then adds trails to the same root. A tracer is a component of the
 * shot, whereas a wake is an object of its own that the shot creates, tows and finally lets burn
 * out.
 */
#include "content/weapons/ShotPieces.h"

#include <fmt/format.h>

#include "platform/effects/ParticleSystem.h"
#include "platform/effects/TrailRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit::shots {
namespace {

constexpr float kFuseSeconds = 2;
/// A wake starts this far behind its shot, which it would otherwise hide from the camera.
constexpr float kWakeGap = 2;

/// Draws a particle system along as an object of its own, since a shot's own particles would vanish with it.
class Wake final : public Component {
public:
    explicit Wake(Template source) : source(std::move(source)) {}

private:
    // Waits for the first frame, so that the wake appears where the shot is by then and not where
    // its template was put together. OnFrame depends on this having run.
    void OnFirstFrame() override { system = source.Instantiate(Object().Position(), {}).Get<ParticleSystem>(); }
    // The gap is measured along the shot's own axis: a shot at z = 10 that faces forward has its
    // wake at z = 8.
    void OnFrame() override { system->Object().SetPosition(Object().ToWorld(kForward * -kWakeGap)); }
    // A shot switched off before its first frame has no system yet. Otherwise the system is
    // stopped and kept for its longest particle lifetime, 0.45 seconds for Exhaust, so that the
    // last puffs can fade.
    void OnDisable() override {
        if (!system) return;
        system->Stop();
        system->Object().Destroy(system->settings.lifetime.max);
    }

    Template source;
    Ref<ParticleSystem> system;
};

} // namespace

// Tiers count from 0 in code but from 1 in names: "Shots", "Pistol" and 0 give "Shots/Pistol1".
std::string TierName(std::string_view folder, std::string_view weapon, int tier) {
    return fmt::format("{}/{}{}", folder, weapon, tier + 1);
}

// The sphere is a trigger, so it reports what it overlaps without pushing it. The projectile is
// returned for further setup, as LaunchedShot does with its fuse.
GunFireProjectile& FlyingShot(SceneObject& root, AllLayers layer, float radius) {
    root.layer = int(layer);
    root.Add<RigidBody>();
    auto& sphere = root.Add<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = true;
    return root.Add<GunFireProjectile>();
}

GunFireProjectile& LaunchedShot(SceneObject& root, AllLayers layer, float radius) {
    GunFireProjectile& shot = FlyingShot(root, layer, radius);
    shot.explodeOnTimer = true;
    shot.explosionTimer = kFuseSeconds;
    return shot;
}

void AddWake(SceneObject& root, Template wake) {
    root.Add<Wake>(std::move(wake));
}

// The trail tapers from width at the shot to nothing at its tail, and seconds sets how long each
// point of it lasts.
void AddTracer(SceneObject& root, Color color, float width, float seconds) {
    auto& tracer = root.Add<TrailRenderer>();
    tracer.sprite = {"fx/tracer"};
    tracer.startWidth = width;
    tracer.endWidth = 0;
    tracer.lifetime = seconds;
    tracer.spacing = 2;
    tracer.colorOverLife = Gradient::Fading({color}, 0.85f);
}

// The size varies between 85% of length and length, so 2.6 gives 2.21 to 2.6 and repeated shots do
// not look identical. It follows the muzzle for its 0.09 seconds.
ParticleSettings MuzzleFire(Color color, float length) {
    return {.sprite = {"fx/muzzle"},
            .facing = Facing::Heading,
            .anchor = 0,
            .burst = 1,
            .followsObject = true,
            .from = Emitter::Cone(0),
            .lifetime = 0.09f,
            .size = {length * 0.85f, length},
            .colors = {color},
            .sizeOverLife = {0.8f, 1, 0.5f}};
}

// At 55 puffs a second, each living at most 0.45 seconds, about 25 are alive at once. Unlike
// MuzzleFire it does not ask to follow its object, so the puffs stay behind and form the trail.
ParticleSettings Exhaust(Color fire, Color smoke, float size) {
    return {.sprite = {"fx/puff"},
            .rate = 55,
            .looping = true,
            .lifetime = {0.3f, 0.45f},
            .speed = {0.5f, 2},
            .size = {size * 0.7f, size},
            .angle = {0, 360},
            .colorOverLife = Gradient::Fading({Rgb(0xFFF08C), fire, Lerp(fire, smoke, 0.6f), smoke, smoke}, 0.35f),
            .sizeOverLife = {0.45f, 0.8f, 1, 0.5f}};
}

} // namespace TavroZumbit::shots
