/*
 * Builds the "Effects/" templates by mixing the recipes from Particles.h, adjusting single
 * settings where an effect needs them, and adding a sound to most. There are two kinds. One-shot
 * effects are instantiated on the spot, play at once and remove themselves through AddOneShot.
 * On-call effects are built by AddOnCall with playing on enable switched off; they stay with their
 * object until something plays them. The skid mark is neither, but a trail driven by its own
 * component. Within a list, later systems are painted over earlier ones, so the order is part of
 * the look.
 */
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

/// For an effect whose origin is on the road: lifts a ring clear of the markings.
ParticleSettings OnRoad(ParticleSettings ring) {
    // A cone of no width sends the ring straight up. By the rule in SpeedToReach, a speed of 6
    // against a drag of 20 comes to rest after 6 / 20 = 0.3 units.
    ring.from = Emitter::Cone(0, kUp);
    ring.speed = 6;
    ring.drag = 20;
    return ring;
}

void BuildRobotBurst(SceneObject& root) {
    // Kept in a variable because Heart derives its size and timing from it. In the list the heart
    // must follow the flash, or it would be hidden beneath.
    const ParticleSettings flash = Flash(kOrange, 8.5f, 0.18f);
    ParticleSettings plates = Chips({kRed, kRed, kGold}, 5);
    // Tighter than the box that Chips sets, to suit the body of a small robot.
    plates.from.box = Vec3(1.5f);
    // The smoke starts 0.08 seconds late but stands first, so it appears behind the fire and not
    // over it.
    AddOneShot(root, {Delayed(0.08f, Smoke(kSoot, 2, 4.5f)), Fireball(kOrange, 4, 6), Sparks(kGold, 6, 6), flash,
                      Heart(flash), plates, Clockwork(5, 23)});
    pieces::Sound(root, "enemy_kill", 0.55f);
}

void BuildEntrance(SceneObject& root) {
    AddOneShot(root, {OnRoad(ShockWave(kGold, 7)), Dust(4, 5)});
}

void BuildBossChallenge(SceneObject& root) {
    ParticleSettings sparks = Sparks(kRed, 18, 20, Emitter::Ring(5, 60));
    sparks.size = {3, 4.5f};
    sparks.lifetime = {0.4f, 0.6f};
    ParticleSettings wave = OnRoad(ShockWave(kRed, 38));
    // Set before the list copies the wave, so both rings get it. The second starts at 0.2 seconds,
    // while the first is still spreading until 0.55.
    wave.lifetime = 0.55f;
    AddOneShot(root, {wave, Delayed(0.2f, wave), Dust(12, 17), sparks});
    pieces::Sound(root, "explosion_big", 0.5f);
    // Needs the AudioSource that Sound has just put on the root, so it must come after that call.
    root.Get<AudioSource>().pitch = 0.6f;
}

void BuildBossStep(SceneObject& root) {
    // Dust alone, since this repeats every half second or more for as long as he walks.
    AddOneShot(root, {Dust(6, 10)});
    pieces::Sound(root, "punch", 0.3f);
    root.Get<AudioSource>().pitch = 0.5f;
}

/// Blasts all over a boss, from the last hit until he bursts.
void BuildBossThroes(SceneObject& root) {
    ParticleSettings blasts = Flash(kOrange, 9, 0.2f);
    // The rate adds to the single burst of Flash: 24 a second for 0.4 seconds gives about ten more
    // blasts, spread through the box below.
    blasts.rate = 24;
    blasts.duration = 0.4f;
    blasts.from = Emitter::Box({11, 11, 12});
    AddOneShot(root, {Sparks(kGold, 14, 16), blasts, Heart(blasts)});
    pieces::Sound(root, "explosion", 0.6f);
}

void BuildBossBurst(SceneObject& root) {
    const ParticleSettings flash = Flash(kOrange, 28, 0.26f);
    ParticleSettings confetti = Chips({kGold, kRed, kBlue, kGreen, kWhite}, 70);
    // Faster, larger and longer lived than the defaults of Chips, to fill the space around a boss.
    confetti.speed = {18, 42};
    confetti.size = {1.2f, 2.1f};
    confetti.lifetime = {1.2f, 1.8f};
    // Timed in three beats: flash, ring and first fireball at once, a second and smaller fireball
    // at 0.22 seconds, and smoke at 0.3.
    AddOneShot(root, {ShockWave(kOrange, 44), Delayed(0.3f, Smoke(kSoot, 7, 17)), Fireball(kOrange, 9, 21),
                      Delayed(0.22f, Fireball(kOrange, 6, 16)), flash, Heart(flash), Stars(kGold, 16, 20), confetti,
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
    AddOneShot(root,
               {Smoke(Rgb(0xD9A05C), 5, 7), Flash(kGold, 8), Chips({Rgb(0xC97F32), Rgb(0x8F5222), Rgb(0x6B3A1A)}, 18)});
    pieces::Sound(root, "crate_break", 0.6f);
}

void BuildStoneBreak(SceneObject& root) {
    AddOneShot(root, {Smoke(kTin, 6, 8), Flash(kGold, 8), Chips({Rgb(0x8C8A96), Rgb(0x55536A), kTin}, 18)});
    pieces::Sound(root, "crate_break", 0.6f);
    // The same clip as breaking wood, lowered so that stone sounds heavier.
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
    // Taken by value, because the elements of an initializer_list are const and the settings are
    // changed here.
    for (ParticleSettings settings : systems) {
        settings.playOnEnable = false;
        // One system at a time, in list order, so the painting order is kept. No OneShotEffect is
        // added: these must outlive their playing to be used again.
        Add(root, {Carried(settings)});
    }
}

/// Sprites that stream up or down around the group.
ParticleSettings Shower(const char* sprite, Color color, Vec3 direction) {
    // One play gives about 13 sprites: 4 at once and 22 a second for 0.4 seconds.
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
    // ShockWave grows from 0.2 to 1; reversed, the ring shrinks from full size to a fifth. Its
    // colour still fades in the usual direction.
    std::ranges::reverse(closing.sizeOverLife);
    AddOnCall(root, {closing, Shower("fx/puff", kSoot, -kUp), Sparks(kRed, 12, 7)});
}

/// The pane of a gate that the heroes have burst through, in pieces.
void BuildGateShards(SceneObject& root, Color color) {
    ParticleSettings shards = Chips({color, color, Lerp(color, kWhite, 0.6f)}, 22);
    // A thin, upright box the shape of a pane, throwing the shards forward and somewhat up, the
    // way the heroes are running.
    shards.from = Emitter::Box({8, 6, 1}, Normalized({0, 0.7f, 1}), 35);
    shards.speed = {16, 30};
    shards.lifetime = {0.45f, 0.7f};
    AddOneShot(root, {shards});
}

/// Confetti from both kerbs, all along the heroes' run-out.
void BuildVictory(SceneObject& root) {
    constexpr int kPairs = 4;
    constexpr float kSpacing = 17;
    constexpr float kSecondsApart = 0.22f;
    for (int pair = 0; pair < kPairs; ++pair) {
        for (const float side : {-1.0f, 1.0f}) {
            ParticleSettings confetti = Chips({kGold, kRed, kBlue, kGreen, kPink, kWhite}, 26);
            // The sideways part is -side, so each cannon leans in over the road: the left one at
            // -13.5 fires to the right.
            confetti.from = Emitter::Cone(20, Normalized({-side, 1.7f, 0}));
            confetti.speed = {22, 52};
            confetti.lifetime = {1.3f, 1.8f};
            // About a quarter of the pull that Chips sets, so the confetti hangs in the air
            // instead of dropping.
            confetti.gravity = 14;
            confetti.drag = 2.6f;
            confetti.bounce = 0;
            const float delay = kSecondsApart * float(pair);
            // The pairs stand at 17, 34, 51 and 68 units and fire at 0, 0.22, 0.44 and 0.66
            // seconds, so the salvo runs ahead of the heroes.
            Add(pieces::Point(root, "Cannon", {side * 13.5f, 1.5f, kSpacing * float(pair + 1)}),
                {Delayed(delay, Flash(kGold, 6)), Delayed(delay, confetti)});
        }
    }
    // The particles are on the cannons. The empty list adds none to the root, only the
    // OneShotEffect that removes the whole.
    AddOneShot(root, {});
}

void BuildCoinCollect(SceneObject& root) {
    ParticleSettings twinkles = Stars(kGold, 5, 3.2f);
    twinkles.sprite = {"fx/twinkle"};
    AddOnCall(root, {twinkles});
}

void BuildSkidTrail(SceneObject& root) {
    auto& trail = root.Add<TrailRenderer>();
    trail.sprite = {"fx/skid"};
    // Leaves no mark at first; SkidTrail is given the trail below.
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

// Effects are found by these strings, as in Template{"Effects/BossStep"}. The compiler cannot
// catch a mismatch, so a name has to change in both places.
void AddEffectTemplates(TemplateLibrary& library) {
    library.Add("Effects/RobotBurst", BuildRobotBurst);
    library.Add("Effects/Entrance", BuildEntrance);
    library.Add("Effects/BossChallenge", BuildBossChallenge);
    library.Add("Effects/BossStep", BuildBossStep);
    library.Add("Effects/BossThroes", BuildBossThroes);
    library.Add("Effects/BossBurst", BuildBossBurst);
    library.Add("Effects/Explosion", BuildExplosion);
    library.Add("Effects/HeroBlast", BuildHeroBlast);
    library.Add("Effects/WoodBreak", BuildWoodBreak);
    library.Add("Effects/StoneBreak", BuildStoneBreak);
    library.Add("Effects/MetalBreak", BuildMetalBreak);
    library.Add("Effects/AbilityGain", BuildAbilityGain);
    library.Add("Effects/AbilityLoss", BuildAbilityLoss);
    library.Add("Effects/GoodGateShards", [](SceneObject& root) { BuildGateShards(root, kGreen); });
    library.Add("Effects/BadGateShards", [](SceneObject& root) { BuildGateShards(root, kRed); });
    library.Add("Effects/Victory", BuildVictory);
    library.Add("Effects/CoinCollect", BuildCoinCollect);
    library.Add("Effects/SkidTrail", BuildSkidTrail);
}

} // namespace TavroZumbit
