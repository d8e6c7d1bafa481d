#pragma once
// What the templates of shots share.

#include <array>

#include "battle/weapons/GunFireProjectile.h"
#include "platform/effects/ParticleSettings.h"

namespace TavroZumbit::shots {

/// A hero's weapon has this many effect sets, and each damage booster moves it on to the next.
constexpr int kTiers = 3;
using TierColors = std::array<Color, kTiers>;

/// How much larger than in the first set everything is drawn.
constexpr float TierScale(int tier) {
    return 1 + 0.2f * float(tier);
}

/// Such as "Shots/Pistol1", for the first set.
std::string TierName(std::string_view folder, std::string_view weapon, int tier);

/// Makes `root` a shot that flies free and hits whatever comes within `radius`.
GunFireProjectile& FlyingShot(SceneObject& root, AllLayers layer, float radius);
/// Makes `root` a steered shot, which blows up by itself if it has met nothing for too long.
GunFireProjectile& LaunchedShot(SceneObject& root, AllLayers layer, float radius);
/// Has `wake` follow the shot and linger for a moment after it.
void AddWake(SceneObject& root, Template wake);
/// A streak over the way that the shot has covered in the last `seconds`.
void AddTracer(SceneObject& root, Color color, float width, float seconds);

/// A tongue of fire out of the muzzle.
ParticleSettings MuzzleFire(Color color, float length);
/// The puffs of a rocket's wake.
ParticleSettings Exhaust(Color fire, Color smoke, float size);

} // namespace TavroZumbit::shots
