#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

enum class AppState { ForGround, BackGround };

/// Asks for an app-open ad each time that the game comes back from the background, once the start-up is over.
class AppFocusManager final : public Component {
public:
    static inline Ref<AppFocusManager> Instance;

    AppState Appstate = AppState::ForGround;
    bool IsAppInBackground = false;

    void OnApplicationStateChange();

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

} // namespace TavroZumbit
