#include "content/effects/EffectContent.h"

#include "battle/units/SkidTrail.h"
#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/TrailRenderer.h"

namespace TavroZumbit {
namespace {

using namespace particles;

const Color kTin = Rgb(0x9AA3B2);
const Color kGreen = Rgb(0x35D07F);

void BuildRobotBurst(SceneObject& root) {
    const ParticleSettings flash = Flash(kOrange, 8.5f, 0.18f);
    ParticleSettings plates = Chips({kRed, kRed, kSoot}, 7);
    plates.from.box = Vec3(1.5f);
    AddOneShot(root, {Smoke(kMist, 6, 6.5f), Sparks(kOrange, 7, 6), flash, Heart(flash), plates, Clockwork(7, 23)});
    pieces::Sound(root, "hit_metal", 0.6f);
}

void BuildBossBurst(SceneObject& root) {
    const ParticleSettings flash = Flash(kOrange, 18, 0.2f);
    ParticleSettings confetti = Chips({kGold, kRed, kBlue, kGreen, kWhite}, 40);
    confetti.speed = {18, 36};
    confetti.lifetime = {1.2f, 1.8f};
    AddOneShot(root, {ShockWave(kOrange, 30), Delayed(0.2f, Smoke(kSoot, 7, 14)), Fireball(kOrange, 9, 15),
                      Delayed(0.22f, Fireball(kGold, 6, 11)), flash, Heart(flash), Stars(kGold, 12, 14), confetti,
                      Clockwork(22, 34)});
    pieces::Sound(root, "explosion_big", 0.6f);
}

void BuildExplosion(SceneObject& root) {
    const ParticleSettings flash = Flash(kOrange, 11, 0.16f);
    AddOneShot(root, {ShockWave(kOrange, 16), Delayed(0.1f, Smoke(kSoot, 5, 9)), Fireball(kOrange, 7, 10),
                      Fireball(kGold, 3, 6), Sparks(kOrange, 10, 9), flash, Heart(flash), Clockwork(4, 24)});
    pieces::Sound(root, "explosion", 0.6f);
}

void BuildHeroBlast(SceneObject& root) {
    const ParticleSettings flash = Flash(kBlue, 7, 0.2f);
    AddOneShot(root, {ShockWave(kBlue, 12), Smoke(kMist, 6, 6), flash, Heart(flash), Stars(kGold, 8, 6)});
    pieces::Sound(root, "punch", 0.6f);
}

void BuildWoodBreak(SceneObject& root) {
    AddOneShot(root, {Smoke(kWhite, 6, 8), Flash(kWhite, 7), Chips({Rgb(0xC97F32), Rgb(0x8F5222), Rgb(0x6B3A1A)}, 18)});
    pieces::Sound(root, "crate_break", 0.6f);
}

void BuildStoneBreak(SceneObject& root) {
    AddOneShot(root, {Smoke(kMist, 7, 9), Flash(kWhite, 7), Chips({Rgb(0x8C8A96), Rgb(0x55536A), kTin}, 18)});
    pieces::Sound(root, "crate_break", 0.6f);
    root.Get<AudioSource>().pitch = 0.7f;
}

void BuildMetalBreak(SceneObject& root) {
    const ParticleSettings flash = Flash(kOrange, 8);
    AddOneShot(root, {Smoke(kSoot, 5, 7), Sparks(kOrange, 10, 8), flash, Heart(flash), Chips({kTin, kRed, kSoot}, 10),
                      Clockwork(4, 22)});
    pieces::Sound(root, "enemy_kill", 0.6f);
}

/// Systems that stay with the heroes and wait to be played.
void AddOnCall(SceneObject& root, std::initializer_list<ParticleSettings> systems) {
    for (ParticleSettings settings : systems) {
        settings.playOnEnable = false;
        Add(root, {Carried(settings)});
    }
}

/// Sprites that stream up or down around the group.
ParticleSettings Shower(const char* sprite, Color color, Vec3 direction) {
    return {.sprite = {sprite},
            .burst = 4,
            .rate = 22,
            .duration = 0.4f,
            .from = Emitter::Box({8, 3, 5}, direction),
            .lifetime = {0.35f, 0.5f},
            .speed = {6, 10},
            .size = {1, 1.6f},
            .colors = {color},
            .sizeOverLife = {0.3f, 1, 1, 0}};
}

void BuildAbilityGain(SceneObject& root) {
    AddOnCall(root, {ShockWave(kGreen, 15), Delayed(0.12f, ShockWave(kGreen, 12)), Shower("fx/plus", kGreen, kUp),
                     Shower("fx/twinkle", kWhite, kUp)});
}

void BuildAbilityLoss(SceneObject& root) {
    ParticleSettings closing = ShockWave(kRed, 15);
    std::ranges::reverse(closing.sizeOverLife);
    AddOnCall(root, {closing, Shower("fx/puff", kSoot, -kUp), Sparks(kRed, 12, 7)});
}

void BuildCoinCollect(SceneObject& root) {
    ParticleSettings twinkles = Stars(kGold, 5, 3.2f);
    twinkles.sprite = {"fx/twinkle"};
    AddOnCall(root, {twinkles});
}

void BuildSkidTrail(SceneObject& root) {
    auto& trail = root.Add<TrailRenderer>();
    trail.sprite = {"fx/skid"};
    trail.emitting = false;
    trail.liesFlat = true;
    trail.startWidth = trail.endWidth = 0.8f;
    trail.tileLength = 1;
    trail.materials.front().color = Rgb(0x141A3C, 0.5f);

    auto& skid = root.Add<SkidTrail>();
    skid.trailEffect = trail;
    skid._persistTime = 1.2f;
}

} // namespace

void PreloadEffects() {
    for (const std::string name :
         {"beam", "burst", "confetti", "flame", "muzzle", "plus", "puff", "ring", "skid", "spark", "star", "twinkle"}) {
        Sprite{"fx/" + name}.Preload();
    }
}

void AddEffectTemplates(TemplateLibrary& library) {
    library.Add("Effects/RobotBurst", BuildRobotBurst);
    library.Add("Effects/BossBurst", BuildBossBurst);
    library.Add("Effects/Explosion", BuildExplosion);
    library.Add("Effects/HeroBlast", BuildHeroBlast);
    library.Add("Effects/WoodBreak", BuildWoodBreak);
    library.Add("Effects/StoneBreak", BuildStoneBreak);
    library.Add("Effects/MetalBreak", BuildMetalBreak);
    library.Add("Effects/AbilityGain", BuildAbilityGain);
    library.Add("Effects/AbilityLoss", BuildAbilityLoss);
    library.Add("Effects/CoinCollect", BuildCoinCollect);
    library.Add("Effects/SkidTrail", BuildSkidTrail);
}

} // namespace TavroZumbit
