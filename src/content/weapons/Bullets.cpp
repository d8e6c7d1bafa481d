// The heroes' bullets, with their flashes, shells and impacts.

#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "content/weapons/ShotPieces.h"
#include "content/weapons/WeaponContent.h"

namespace TavroZumbit {
namespace {

using namespace particles;

// One row per weapon. The weapon name becomes part of the template names, so it must match what
// the guns ask for, and the colours are indexed by tier.
struct Bullet {
    const char* weapon;
    const char* model;
    const char* sound;
    shots::TierColors colors;
    float scale; ///< Of the model, the tracer and the impact.
    // Life of a tracer point at a tier scale of 1, so the visible length also depends on the
    // bullet's speed.
    float tracerSeconds;
    float flashLength;
    // Count at the first tier. Each further tier adds one: a Pistol throws 4, then 5, then 6.
    int sparks;
};

// The registered builders keep references to these rows, so the table must live as long as the
// library uses them.
const Bullet kBullets[] = {
    {"Pistol", "shot_bullet", "shot_pistol", {kBlue, kViolet, kPink}, 1.45f, 0.07f, 2.6f, 4},
    {"Rifle", "shot_bullet", "shot_rifle", {kCyan, kViolet, kPink}, 1.25f, 0.11f, 3, 4},
    {"Shotgun", "shot_pellet", "shot_shotgun", {kOrange, kPink, kCyan}, 1.15f, 0.05f, 3.8f, 2},
    {"Machine", "shot_bullet", "shot_machine", {kOrange, kPink, kViolet}, 1.45f, 0.09f, 3.2f, 4},
    {"Twin", "shot_bullet", "shot_machine", {kBlue, kPink, kViolet}, 1.15f, 0.1f, 2.8f, 3},
    {"Mini", "shot_pellet", "shot_mini", {kOrange, kCyan, kViolet}, 1.3f, 0.06f, 3.4f, 2},
};

/// Wider than a bullet looks, so that a near miss counts.
constexpr float kHitRadius = 0.7f;
/// Makes the bullet as wide as its tracer.
constexpr float kHeadScale = 1.45f;

// Only the looks grow with the tier. The hit sphere keeps kHitRadius throughout, so a higher tier
// is no easier to hit with.
void BuildBullet(SceneObject& root, const Bullet& bullet, int tier) {
    const float scale = bullet.scale * shots::TierScale(tier);
    shots::FlyingShot(root, AllLayers::Bullate, kHitRadius);
    MeshRenderer& model = pieces::Mesh(root, bullet.model);
    model.castsShadows = false;
    // The Pistol's model gets 1.45 * 1.45 = 2.1, times the tier's scale, while its tracer is 0.8 *
    // 1.45 = 1.16 wide.
    model.Object().SetLocalScale(scale * kHeadScale);
    // The tier's scale enters twice, once in the width through scale and once in the lifetime, so
    // a higher tier changes both.
    shots::AddTracer(root, bullet.colors[tier], 0.8f * scale, bullet.tracerSeconds * shots::TierScale(tier));
}

// The row's scale plays no part here, because flashLength is already set weapon by weapon. The
// firing sound sits on the flash, not on the bullet.
void BuildFlash(SceneObject& root, const Bullet& bullet, int tier) {
    const ParticleSettings fire = shots::MuzzleFire(bullet.colors[tier], bullet.flashLength * shots::TierScale(tier));
    AddOneShot(root, {fire, Heart(fire)});
    pieces::Sound(root, bullet.sound, 0.65f);
}

/// It faces back along the bullet's way.
void BuildImpact(SceneObject& root, const Bullet& bullet, int tier) {
    const Color color = bullet.colors[tier];
    const float scale = bullet.scale * shots::TierScale(tier);
    // Kept in a variable so that Heart derives from the very same flash and cannot drift from it
    // in size or duration.
    const ParticleSettings flash = Flash(color, 2.9f * scale, 0.13f);
    AddOneShot(root, {Sparks(color, bullet.sparks + tier, 3 * scale, Emitter::Cone(85)), flash, Heart(flash)});
    pieces::Sound(root, "hit_metal", 0.6f);
}

// The size holds at full until the last key brings it to 0, so a shell shrinks away at the end of
// its 0.7 seconds instead of popping out of view.
void BuildShell(SceneObject& root, float size) {
    // The forward share keeps it beside heroes who are running.
    AddOneShot(root, {{.models = {Model{"shell"}},
                       .burst = 1,
                       .from = Emitter::Cone(14, Normalized({0.6f, 1, 0.5f})),
                       .lifetime = 0.7f,
                       .speed = {9, 12},
                       .size = size,
                       .spin = {500, 900},
                       .gravity = 50,
                       .bounce = 0.4f,
                       .sizeOverLife = {1, 1, 1, 1, 0}}});
}

} // namespace

// Registers a shot, a flash and an impact for every weapon and tier; the Pistol's first tier gives
// "Shots/Pistol1", "Flashes/Pistol1" and "Impacts/Pistol1". Shells come in two sizes without
// tiers.
void AddBulletTemplates(TemplateLibrary& library) {
    const std::pair<const char*, void (*)(SceneObject&, const Bullet&, int)> parts[] = {
        {"Shots", BuildBullet}, {"Flashes", BuildFlash}, {"Impacts", BuildImpact}};
    for (const Bullet& bullet : kBullets) {
        for (int tier = 0; tier < shots::kTiers; ++tier) {
            for (const auto& [folder, build] : parts) {
                // The builder runs after this function has returned, so tier and build are copied,
                // while bullet may be a reference because it points into kBullets.
                library.Add(shots::TierName(folder, bullet.weapon, tier),
                            [&bullet, tier, build = build](SceneObject& root) { build(root, bullet, tier); });
            }
        }
    }
    library.Add("Shells/Small", [](SceneObject& root) { BuildShell(root, 1.6f); });
    library.Add("Shells/Large", [](SceneObject& root) { BuildShell(root, 2); });
}

} // namespace TavroZumbit
