#pragma once

#include <filesystem>

namespace art {

class Model;

/// Writes `model` into `folder` as a binary glTF 2.0 file named after it. Throws if that fails.
void WriteGlb(const Model& model, const std::filesystem::path& folder);

} // namespace art
