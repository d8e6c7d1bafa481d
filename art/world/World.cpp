/*
 * Runs the makers of the places, the start grid, the obstacles and the boosters, writing each
 * model they return.
 */
#include "world/World.h"

#include "kit/Glb.h"

namespace art {

void WriteWorld(const std::filesystem::path& folder) {
    for (const auto make :
         {world::Meadow, world::Canyon, world::Town, world::StartGrid, world::Obstacles, world::Boosters}) {
        for (const Model& model : make()) WriteGlb(model, folder);
    }
}

} // namespace art
