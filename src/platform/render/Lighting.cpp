/*
 * Lists the enabled Lighting components in the order of enabling, so that when the newest is
 * disabled, Current falls back to the one enabled before it.
 */
#include "platform/render/Lighting.h"

#include "platform/scene/Engine.h"

namespace platform {
namespace {

struct LiveLighting {
    std::vector<const Lighting*> oldestFirst;
};

} // namespace

const Lighting* Lighting::Current() {
    const auto& live = Use<LiveLighting>().oldestFirst;
    return live.empty() ? nullptr : live.back();
}

void Lighting::OnEnable() {
    Use<LiveLighting>().oldestFirst.push_back(this);
}

void Lighting::OnDisable() {
    std::erase(Use<LiveLighting>().oldestFirst, this);
}

} // namespace platform
