#pragma once

#include <string>

namespace platform {
class Display;
}

namespace playtest {

/// Writes two contact sheets into `folder`: models.png, with every model at rest and in its clips' key poses, and
/// sprites.png. The running engine's scene must be empty.
void WriteGallery(platform::Display& display, const std::string& folder);

} // namespace playtest
