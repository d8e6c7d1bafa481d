#pragma once

#include <filesystem>

namespace art {

/// Writes the heroes, their enemies, the guns and the small things that fly about into `folder`.
void WriteCast(const std::filesystem::path& folder);

} // namespace art
