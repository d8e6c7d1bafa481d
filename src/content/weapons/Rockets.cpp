// The second car's rockets.

#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "content/weapons/ShotPieces.h"
#include "content/weapons/WeaponContent.h"

namespace TavroZumbit {
namespace {

using namespace particles;

// Indexed by tier, and shared by wake and blast so that a rocket keeps one colour from launch to
// explosion.
const shots::TierColors kFireColors{kOrange, kPink, kViolet};

// Used both for registering and for looking up a wake, so the two names cannot come apart.
std::string Name(std::string_view folder, int tier) {
    return shots::TierName(folder, "Rocket", tier);
}

// Being a LaunchedShot, it carries the fuse. The launch sound is on the rocket because no flash is
// registered for it. The hit radius stays 0.8 at every tier, though the model grows.
void BuildRocket(SceneObject& root, int tier) {
    shots::LaunchedShot(root, AllLayers::Bullate, 0.8f);
    pieces::Mesh(root, "shot_rocket").Object().SetLocalScale(1.25f * shots::TierScale(tier));
    shots::AddWake(root, {Name("Wakes", tier)});
    pieces::Sound(root, "shot_rocket", 0.5f);
}

void BuildWake(SceneObject& root, int tier) {
    Add(root, {shots::Exhaust(kFireColors[tier], Rgb(0xFFF4DC), 1.15f * shots::TierScale(tier))});
}

// Everything follows from size: at a tier scale of 1 it is 7.5, which makes the shock wave 12 and
// the inner gold fireball 4.5.
void BuildBlast(SceneObject& root, int tier) {
    const Color color = kFireColors[tier];
    const float size = 7.5f * shots::TierScale(tier);
    const ParticleSettings flash = Flash(color, size);
    AddOneShot(root, {ShockWave(color, size * 1.6f), Fireball(color, 5, size), Fireball(kGold, 2, size * 0.6f),
                      Sparks(color, 7, size), flash, Heart(flash)});
    pieces::Sound(root, "explosion", 0.33f);
}

} // namespace

void AddRocketTemplates(TemplateLibrary& library) {
    const std::pair<const char*, void (*)(SceneObject&, int)> parts[] = {
        {"Shots", BuildRocket}, {"Wakes", BuildWake}, {"Impacts", BuildBlast}};
    for (int tier = 0; tier < shots::kTiers; ++tier) {
        for (const auto& [folder, build] : parts) {
            // Both captures are copies, since tier and parts are gone by the time a rocket is
            // built.
            library.Add(Name(folder, tier), [tier, build = build](SceneObject& root) { build(root, tier); });
        }
    }
}

} // namespace TavroZumbit
