#pragma once

#include <filesystem>
#include <vector>

#include "kit/Model.h"

namespace art {

/// Writes the three places and everything that stands on their roads into `folder`.
void WriteWorld(const std::filesystem::path& folder);

namespace world {

/// Each place is a road, an arena, four sceneries and a backdrop.
std::vector<Model> Meadow();
std::vector<Model> Canyon();
std::vector<Model> Town();

std::vector<Model> StartGrid();
std::vector<Model> Obstacles();
/// The gate's frame, the pick-up's stand and the tokens that they show.
std::vector<Model> Boosters();

} // namespace world
} // namespace art
