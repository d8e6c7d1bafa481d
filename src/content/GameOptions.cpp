/*
 * Turns the start options into objects that the current engine provides, so other code reaches
 * them through Use instead of having them passed in. The options are copied, so later changes to
 * the caller's struct do not reach the run.
 */
#include "content/GameOptions.h"

#include "content/services/ServiceContent.h"
#include "foundation/data/Settings.h"
#include "platform/input/Input.h"
#include "platform/storage/PlayerFolder.h"
#include "platform/storage/Preferences.h"

namespace TavroZumbit {

void ApplyOptions(const GameOptions& options) {
    Engine& engine = Engine::Current();
    engine.Provide(std::make_shared<GameOptions>(options));
    // Reseeds the dice, so runs with equal seeds start from the same state.
    engine.random = Random(options.seed);
    engine.Provide(std::make_shared<Settings>(LoadSettings(options.data + "/settings.json", options.settings)));
    engine.Provide(std::make_shared<PlayerFolder>(options.home.empty() ? PlayerFolder::DefaultPath("tavro-and-zumbit")
                                                                       : options.home));
    engine.Provide(std::make_shared<Preferences>());
    Use<Input>().reportsDebugKey = options.debug;
    ProvideServices(options);
}

} // namespace TavroZumbit
