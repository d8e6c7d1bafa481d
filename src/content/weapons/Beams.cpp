// The third car's flame and lasers. Each is made once and lasts as long as its gun, so it follows the gun's effect set
// by itself.

#include "battle/weapons/GunManager.h"
#include "battle/weapons/LaserAnimated.h"
#include "battle/weapons/gunScript.h"
#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "content/weapons/ShotPieces.h"
#include "content/weapons/WeaponContent.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/LineRenderer.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit {
namespace {

using namespace particles;

const shots::TierColors kLaserColors{kCyan, kViolet, kPink};
/// From the nozzle to the tip.
const std::array<Gradient, shots::kTiers> kFlameColors{
    Gradient::Fading({Rgb(0xFFF6B0), kGold, kOrange, Rgb(0xF5431A)}, 0.7f),
    Gradient::Fading({Rgb(0xFFF6B0), kGold, kOrange, kPink}, 0.7f),
    Gradient::Fading({Rgb(0xFFF6B0), kGold, kPink, kViolet}, 0.7f)};

/// A flame starts at a speed of FlameLength; this brings it to rest a fifth of that away, where its volume ends.
constexpr float kFlameDrag = 4.6f;
constexpr float kFlameRadius = 2.2f;
/// The white middle of a beam, as a share of its width.
constexpr float kCoreShare = 0.35f;
constexpr float kHumVolume = 0.4f;
/// Slow enough to carry the roar over the gap between two bursts.
constexpr float kRoarFadeRate = 5;

int TierOf(const GunFireProjectile& shot) {
    return std::min(shot._gunScript->gun_Manager->BullatePrefabNum, shots::kTiers - 1);
}

void AddHum(SceneObject& object, const std::string& clip) {
    auto& hum = object.Add<AudioSource>();
    hum.clip = AudioClip(clip);
    hum.volume = kHumVolume;
    hum.loop = true;
    hum.playOnEnable = true;
}

/// Colours a beam and all that glows with it, and lays the core over it.
class BeamLook final : public Component {
public:
    Ref<GunFireProjectile> shot;
    Ref<LineRenderer> core;

private:
    void OnAfterFrame() override {
        const Color color = kLaserColors[TierOf(*shot)];
        LineRenderer& beam = *shot->_lineRenderer;
        beam.materials.front().color = color;
        for (ParticleSystem* glow : shot->Object().FindAllInChildren<ParticleSystem>()) {
            glow->settings.colors = {color, kWhite};
        }
        core->points = beam.points;
        core->startWidth = core->endWidth = beam.startWidth * kCoreShare;
    }
};

/// Colours a flame, and lets it roar while it burns.
class FlameLook final : public Component {
    void OnAfterFrame() override {
        const auto& shot = Object().Get<GunFireProjectile>();
        ParticleSystem& fire = *shot.particleSystems.front();
        fire.settings.colorOverLife = kFlameColors[TierOf(shot)];
        float& volume = Object().Get<AudioSource>().volume;
        volume = Lerp(volume, fire.IsPlaying() ? kHumVolume : 0, Clamp01(kRoarFadeRate * GameClock().delta));
    }
};

/// The same particles, over and over.
ParticleSettings Streaming(float rate, ParticleSettings settings) {
    settings.burst = 1;
    settings.colorOverLife = Gradient::Fading({kWhite}, 0.7f);
    return Carried(Stream(std::move(settings), rate));
}

void BuildLaser(SceneObject& root) {
    auto& shot = root.Add<GunFireProjectile>();
    SceneObject& object = root.AddChild("Beam");
    auto& beam = object.Add<LineRenderer>();
    beam.sprite = {"fx/beam"};
    beam.tileLength = 5;
    shot._lineRenderer = beam;
    object.Add<LaserAnimated>().uvAnimationRate = {-8, 0};

    auto& look = object.Add<BeamLook>();
    look.shot = shot;
    look.core = object.AddChild("Core").Add<LineRenderer>();
    look.core->sprite = beam.sprite;
    Add(object, {Streaming(24, Flash(kWhite, 2.2f, 0.1f))});
    AddHum(object, "laser_loop");
}

/// It stays at the end of the beam, which switches it on and off.
void BuildLaserImpact(SceneObject& root) {
    Add(root, {Streaming(24, Flash(kWhite, 4, 0.1f)), Streaming(30, Sparks(kWhite, 0, 4.5f))});
}

void BuildFlame(SceneObject& root) {
    root.layer = int(AllLayers::Bullate);
    // With a body of its own, what it touches is not the car's business.
    root.Add<RigidBody>().isKinematic = true;
    auto& volume = root.Add<CapsuleCollider>();
    volume.axis = Axis::Z;
    volume.radius = kFlameRadius;
    volume.isTrigger = true;

    root.Add<GunFireProjectile>().particleSystems = {
        root.Add<ParticleSystem>(ParticleSettings{.sprite = {"fx/flame"},
                                                  .looping = true,
                                                  .followsObject = true,
                                                  .from = Emitter::Cone(4.5f),
                                                  .lifetime = {0.2f, 0.45f},
                                                  .size = {3.2f, 4.4f},
                                                  .angle = {-25, 25},
                                                  .spin = {-60, 60},
                                                  .gravity = -14,
                                                  .drag = kFlameDrag,
                                                  .sizeOverLife = {0.4f, 0.8f, 1, 0.9f, 0.5f}})};
    AddHum(root, "flame_loop");
    root.Add<FlameLook>();
}

} // namespace

void AddBeamTemplates(TemplateLibrary& library) {
    library.Add("Shots/Laser", BuildLaser);
    library.Add("Impacts/Laser", BuildLaserImpact);
    library.Add("Shots/Flame", BuildFlame);
}

} // namespace TavroZumbit
