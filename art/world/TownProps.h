#pragma once

#include "world/Contraption.h"

/// What stands in the clockwork town. Fronts face +z. Night is in the paint rather than in the light, so that the
/// heroes and robots stay bright.
namespace art::world::town {

inline constexpr Color kBrass = Hex(0xF2B840);
inline constexpr Color kVerdigris = Hex(0x2C9C9A);
inline constexpr Color kWroughtIron = Hex(0x272850);
inline constexpr Color kLamplight = Hex(0xFFC35C);

struct HouseStyle {
    Color walls;
    Color roof;
    int storeys;
    float lean; ///< How far the top bends sideways.
};

Mesh House(const HouseStyle& style);
Mesh Turret(Color walls, Color roof);
Mesh ClockTower();
/// Three meshing gears, half sunk in a plinth.
Contraption GearWorks();
Mesh Boiler();
Mesh Pipes();
Mesh Observatory();
Contraption Airship();
Mesh Fountain();
Mesh StreetLamp();
Mesh LanternTree();
Mesh Planter();
Mesh SpareCog();

/// A rope of glowing bulbs.
Mesh FairyLights(Vec3 from, Vec3 to, int bulbs);

} // namespace art::world::town
