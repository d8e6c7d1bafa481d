#pragma once

#include <optional>

#include "content/FoundationManagers.h"
#include "content/GameOptions.h"
#include "foundation/data/GameData.h"
#include "platform/scene/World.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace testing {

/// An engine with a fresh saved game in a temporary folder. By default it has no content, and the test builds what it
/// needs; `GameRun run{SetUpGame}` is the whole game.
class GameRun {
public:
    using SetUp = std::function<void(const TavroZumbit::GameOptions&)>;

    explicit GameRun(SetUp setUp = TavroZumbit::ApplyOptions) : setUp(std::move(setUp)) { Start(); }

    /// Closes the game as the player would, and starts it again on the same saved game.
    void Restart() {
        engine->NotifyQuit();
        Start();
    }

    /// Starts the game anew, without any warning to the one that is running.
    void Start() {
        engine.emplace();
        setUp(options);
    }

    TemporaryFolder home;
    TavroZumbit::GameOptions options{.home = home.Path()};

private:
    SetUp setUp;
    std::optional<platform::Engine> engine;
};

/// Replaces the scene with one that holds DDOLData, ScoreHandles and AudioManager over `data`, past their first frame.
inline void LoadFoundationScene(const TavroZumbit::GameData& data) {
    platform::Use<platform::World>().Replace([&](auto& scene) { TavroZumbit::AddFoundationManagers(scene, data); });
    RunFrames(1);
}

} // namespace testing
