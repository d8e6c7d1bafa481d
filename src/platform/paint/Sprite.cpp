/*
 * Answers size and slice from the shared SpriteFiles and queues names in Preloads; a sprite
 * without a name reads no file and is not queued.
 */
#include "platform/paint/Sprite.h"

#include "platform/paint/Preloads.h"
#include "platform/paint/SpriteFiles.h"
#include "platform/scene/Engine.h"

namespace platform {

Vec2 Sprite::Size() const {
    return *this ? Use<SpriteFiles>().Get(*this).size : Vec2{};
}

Borders Sprite::Slice() const {
    return *this ? Use<SpriteFiles>().Get(*this).slice : Borders{};
}

void Sprite::Preload() const {
    auto& asked = Use<Preloads>().sprites;
    if (*this && std::ranges::find(asked, name) == asked.end()) asked.push_back(name);
}

} // namespace platform
