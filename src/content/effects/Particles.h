#pragma once
// The ingredients that effects are mixed from. Sizes are widths in world units.

#include "foundation/Game.h"
#include "platform/effects/ParticleSettings.h"

namespace TavroZumbit::particles {

// Pale colours alone are lost on the sandy roads: they go on top of a strong one.
inline const Color kGold = Rgb(0xFFC933);
inline const Color kOrange = Rgb(0xFF6A14);
inline const Color kRed = Rgb(0xF0453A);
inline const Color kCyan = Rgb(0x12C8FF);
inline const Color kBlue = Rgb(0x2F80FF);
inline const Color kViolet = Rgb(0x9B45FF);
inline const Color kPink = Rgb(0xFF3DC0);

inline const Color kMist = Rgb(0xE4E6FA);
inline const Color kSoot = Rgb(0x5C5680);

/// A spiked star that is gone in a blink.
ParticleSettings Flash(Color color, float size, float seconds = 0.14f);
/// The white heart of a flash, to be painted over it.
ParticleSettings Heart(ParticleSettings flash);
/// Streaks that fly about `reach` far.
ParticleSettings Sparks(Color color, int count, float reach, Emitter from = Emitter::Sphere());
/// Cartoon stars that fly about `reach` far.
ParticleSettings Stars(Color color, int count, float reach);
/// Puffs that billow out to about `size` and shrink away.
ParticleSettings Smoke(Color color, int count, float size);
/// Thin puffs that roll outward along the road.
ParticleSettings Dust(int count, float size);
/// Puffs that burn from yellow through `color`.
ParticleSettings Fireball(Color color, int count, float size);
/// A level ring that widens to `size`.
ParticleSettings ShockWave(Color color, float size);
/// Bolts, springs and gears that are thrown up and bounce on the road.
ParticleSettings Clockwork(int count, float speed);
/// Flat chips that do the same.
ParticleSettings Chips(std::vector<Color> colors, int count);

ParticleSettings Delayed(float seconds, ParticleSettings settings);
/// Gives off `rate` particles a second without end.
ParticleSettings Stream(ParticleSettings settings, float rate);
/// Makes the particles move with their object.
ParticleSettings Carried(ParticleSettings settings);

/// Gives `object` these systems, the later painted over the earlier.
void Add(SceneObject& object, std::initializer_list<ParticleSettings> systems);
/// The same for an effect that plays once and removes itself.
void AddOneShot(SceneObject& root, std::initializer_list<ParticleSettings> systems);

} // namespace TavroZumbit::particles
