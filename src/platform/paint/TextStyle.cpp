/*
 * Queues the characters together with this style's outline width, because glyphs are kept
 * separately for each width.
 */
#include "platform/paint/TextStyle.h"

#include "platform/paint/Preloads.h"
#include "platform/scene/Engine.h"

namespace platform {

void TextStyle::Preload(std::string_view characters, float largest) const {
    Use<Preloads>().glyphs.insert({std::string(characters), outlineWidth, largest});
}

} // namespace platform
