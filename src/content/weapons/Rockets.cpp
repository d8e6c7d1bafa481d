// The second car's rockets.

#include "content/battle/Pieces.h"
#include "content/effects/Particles.h"
#include "content/weapons/ShotPieces.h"
#include "content/weapons/WeaponContent.h"

namespace TavroZumbit {
namespace {

using namespace particles;

const shots::TierColors kFireColors{kOrange, kViolet, kCyan};
constexpr float kFlightSeconds = 0.8f;

std::string Name(std::string_view folder, int tier) {
    return shots::TierName(folder, "Rocket", tier);
}

void BuildRocket(SceneObject& root, int tier) {
    shots::LaunchedShot(root, AllLayers::Bullate, 0.8f).TotalMissileTime = kFlightSeconds;
    pieces::Mesh(root, "shot_rocket").Object().SetLocalScale(shots::TierScale(tier));
    shots::AddLaunchFlash(root, {Name("Flashes", tier)});
    shots::AddWake(root, {Name("Wakes", tier)});
}

void BuildWake(SceneObject& root, int tier) {
    Add(root, {shots::Exhaust(kFireColors[tier], kCream, 1.6f * shots::TierScale(tier))});
}

void BuildFlash(SceneObject& root, int tier) {
    AddOneShot(root, {Carried(Smoke(kCream, 3, 2.6f)), Carried(Flash(kFireColors[tier], 3.4f))});
    pieces::Sound(root, "shot_rocket", 0.5f);
}

void BuildBlast(SceneObject& root, int tier) {
    const Color color = kFireColors[tier];
    const float size = 6.5f * shots::TierScale(tier);
    AddOneShot(root,
               {ShockWave(color, size * 1.6f), Fireball(color, 6, size), Flash(kGold, size), Sparks(color, 7, size)});
    pieces::Sound(root, "explosion", 0.45f);
}

} // namespace

void AddRocketTemplates(TemplateLibrary& library) {
    const std::pair<const char*, void (*)(SceneObject&, int)> parts[] = {
        {"Shots", BuildRocket}, {"Wakes", BuildWake}, {"Flashes", BuildFlash}, {"Impacts", BuildBlast}};
    for (int tier = 0; tier < shots::kTiers; ++tier) {
        for (const auto& [folder, build] : parts) {
            library.Add(Name(folder, tier), [tier, build](SceneObject& root) { build(root, tier); });
        }
    }
}

} // namespace TavroZumbit
