#include <csignal>
#include <optional>
#include <random>

#include "content/CommandLine.h"
#include "content/GameSetup.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Engine.h"
#include "platform/window/Window.h"

namespace {

using namespace platform;
using namespace TavroZumbit;

constexpr const char* kTitle = "Tavro and Zumbit";

/// Returns once the window is closed, which SIGINT and SIGTERM also ask for.
void Play(const GameOptions& game, const WindowOptions& look) {
    std::optional<Window> window; // Outlives the engine, but opens only once the game is known to start.
    Engine engine;
    SetUpGame(game);
    window.emplace(look);
    if (auto output = AudioOutput::OpenDevice()) engine.Provide(std::move(output));
    window->Run(engine);
}

} // namespace

int main(int argc, char** argv) {
    // A closed pipe or a full quota is an error to report, not a reason to die before the game is saved.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    GameOptions game{.seed = std::random_device{}(), .reachesOutside = true};
    WindowOptions look{.title = kTitle};
    std::string size;

    CLI::App app("Tavro and Zumbit: steer a mechanic and his buggy through an army of tin robots.");
    AddGameOptions(app, game);
    app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    app.add_flag("--fullscreen", look.fullscreen, "Fill the screen");
    app.set_version_flag("--version", std::string(kTitle) + " " + TAVRO_VERSION);
    CLI11_PARSE(app, argc, argv);

    try {
        if (!size.empty()) look.size = ParseWindowSize(size);
        Play(game, look);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Warn(error.what());
        return EXIT_FAILURE;
    }
}
