#pragma once

#include "world/Contraption.h"

/// What stands in the canyon. Fronts face +z.
namespace art::world::canyon {

inline constexpr Color kSandstone = Hex(0xDB7A4A);
inline constexpr Color kTimber = Hex(0xAC6C40);
inline constexpr Color kTurquoise = Hex(0x2FA8AC);

/// A flat-topped tower of rock in coloured beds. Each `seed` weathers it differently.
Mesh Mesa(float radius, float height, unsigned seed);
/// A thin pillar with a capstone.
Mesh Hoodoo();
Mesh RockArch();
Mesh Rocks(unsigned seed);
Mesh Crystals(Color color);

Mesh Saguaro();
Mesh PricklyPear();
Mesh BarrelCactus();
Mesh Agave(Color color);

Mesh CoveredWagon();
Mesh WaterTower();
Contraption WindPump();
Mesh Saloon(Color color);
/// A tunnel into a rock, with rails and a loaded cart before it.
Mesh Mine();
/// An engine and a truck of ore on a siding along z.
Mesh Train();
Mesh Supplies();
Mesh Signpost();

} // namespace art::world::canyon
