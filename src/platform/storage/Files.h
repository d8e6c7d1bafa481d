#pragma once
// Whole files. Trouble is a Failure that names the file and gives the system's reason.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

bool FileExists(const std::string& path);

/// Reads the file, or only its first `limit` bytes.
std::string ReadFile(const std::string& path, size_t limit = SIZE_MAX);

/// Writes aside, syncs and renames, so that `path` holds the old bytes or the new ones whenever the game is stopped.
/// The old bytes stay under `previousPath`, if one is given.
void ReplaceFile(const std::string& path, std::string_view bytes, const std::string& previousPath = {});

} // namespace platform
