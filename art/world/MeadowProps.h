#pragma once

#include "world/Contraption.h"

/// What stands in the fairground meadow. Fronts face +z.
namespace art::world::meadow {

inline constexpr Color kCherry = Hex(0xF2545B);
inline constexpr Color kSky = Hex(0x45B0F5);
inline constexpr Color kPlum = Hex(0xA56BEA);
inline constexpr Color kMint = Hex(0x2CCBB0);

/// The fair's colours in turn, for rows of flags, cabins and balloons.
Color Festive(int index);

Mesh Tent(Color color);
Mesh BigTop();
Contraption BigWheel();
Contraption Carousel();
Mesh HelterSkelter();
Mesh Stall(Color color);
Mesh IceCreamKiosk();
Mesh Caravan(Color color);
Contraption HotAirBalloon(Color color);
Mesh Balloons(int firstColor);

/// A rope of little flags, each turned to face along z whichever way the rope runs.
Mesh Bunting(Vec3 from, Vec3 to, int flags);

Mesh RoundTree(Color underside, Color top);
Mesh Poplar();
Mesh Bush(Color blossom);
Mesh Flowers(Color color);
Mesh DuckPond();

} // namespace art::world::meadow
