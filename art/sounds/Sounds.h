#pragma once

#include <filesystem>

namespace art {

/// Writes every tune, jingle and effect into `folder` as NAME.wav. Throws if a file cannot be written.
void WriteSounds(const std::filesystem::path& folder);

} // namespace art
