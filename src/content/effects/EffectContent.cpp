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
const Color kBlue = Rgb(0x2F80FF);

void BuildRobotBurst(SceneObject& root) {
    AddOneShot(root, {Smoke(kCream, 5, 5.5f), Flash(kGold, 6.5f, 0.16f), Sparks(kGold, 6, 5), Clockwork(7, 22)});
    pieces::Sound(root, "hit_metal", 0.6f);
}

void BuildBossBurst(SceneObject& root) {
    ParticleSettings confetti = Chips({kGold, kRed, kBlue, kGreen, kWhite}, 40);
    confetti.speed = {18, 36};
    confetti.lifetime = {1.2f, 1.8f};
    AddOneShot(root, {ShockWave(kGold, 30), Delayed(0.2f, Smoke(kSoot, 8, 15)), Fireball(kOrange, 9, 15),
                      Delayed(0.22f, Fireball(kGold, 6, 12)), Flash(kGold, 18, 0.22f), Stars(kGold, 12, 14), confetti,
                      Clockwork(26, 34)});
    pieces::Sound(root, "explosion_big", 0.6f);
}

void BuildExplosion(SceneObject& root) {
    AddOneShot(root, {ShockWave(kGold, 16), Delayed(0.1f, Smoke(kSoot, 5, 9)), Fireball(kOrange, 8, 9),
                      Flash(kGold, 11, 0.16f), Sparks(kGold, 10, 9), Clockwork(4, 24)});
    pieces::Sound(root, "explosion", 0.6f);
}

void BuildHeroBlast(SceneObject& root) {
    AddOneShot(root, {ShockWave(kBlue, 12), Smoke(kCream, 6, 6), Flash(kBlue, 7, 0.2f), Stars(kGold, 8, 6)});
    pieces::Sound(root, "punch", 0.6f);
}

void BuildWoodBreak(SceneObject& root) {
    AddOneShot(
        root, {Smoke(Rgb(0xF3DDB0), 6, 8), Flash(kCream, 7), Chips({Rgb(0xD99A4E), Rgb(0xA8672F), Rgb(0xF0C27B)}, 16)});
    pieces::Sound(root, "crate_break", 0.6f);
}

void BuildStoneBreak(SceneObject& root) {
    AddOneShot(
        root, {Smoke(Rgb(0xDDD8D2), 7, 9), Flash(kCream, 7), Chips({Rgb(0x8C8A96), Rgb(0x666474), Rgb(0xB9B5B8)}, 16)});
    pieces::Sound(root, "crate_break", 0.6f);
    root.Get<AudioSource>().pitch = 0.7f;
}

void BuildMetalBreak(SceneObject& root) {
    AddOneShot(root, {Smoke(kCream, 5, 7), Flash(kGold, 8), Sparks(kGold, 10, 8), Chips({kTin, kRed, kSoot}, 9),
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
