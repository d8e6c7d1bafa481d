/*
 * Queues scene loads and works off the oldest first. `Load` only files a request; the scene-load
 * phase then runs one preparation per frame, and in the frame after the last it swaps the scenes.
 * The caller follows this through the shared `SceneLoad`.
 */
#include "platform/scene/Scenes.h"

#include <cctype>

#include "platform/scene/World.h"

namespace platform {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

Scenes::Scenes() {
    Engine::Current().On(Phase::SceneLoad, [this] { Advance(); });
}

void Scenes::Add(SceneDefinition definition) {
    definitions.push_back(std::move(definition));
}

std::shared_ptr<const SceneLoad> Scenes::Load(std::string_view name) {
    const auto found =
        std::ranges::find_if(definitions, [name](const auto& d) { return SameIgnoringCase(d.name, name); });
    if (found == definitions.end()) Fail("no scene named \"" + std::string(name) + "\"");
    return requests.emplace_back(Request{*found, std::make_shared<SceneLoad>()}).load;
}

void Scenes::Advance() {
    if (requests.empty()) return;
    Request& next = requests.front();
    const auto& preparations = next.definition.preparations;
    if (next.prepared < preparations.size()) {
        // Three preparations report 0.25, 0.5 and 0.75; the swap itself brings 1.
        next.load->progress = float(next.prepared + 1) / float(preparations.size() + 1);
        return Run(preparations[next.prepared++]);
    }

    // Taken off the queue first, since what runs below may call `Load` and grow `requests`, which
    // would leave `next` dangling.
    const Request request = std::move(next);
    requests.erase(requests.begin());
    onLeaving();
    active = {request.definition.name, active.serial + 1};
    Use<World>().Replace(request.definition.build);
    *request.load = {.progress = 1, .isDone = true};
}

} // namespace platform
