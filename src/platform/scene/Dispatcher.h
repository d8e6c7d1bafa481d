#pragma once

#include <deque>

#include "platform/scene/Engine.h"

namespace platform {

/// How outside services answer: never inside the call that asked, but at the start of the next frame.
class Dispatcher {
public:
    Dispatcher() {
        Engine::Current().On(Phase::Services, [this] { RunDue(); });
    }

    void Post(Action action) { posted.push_back({GameClock().frame, std::move(action)}); }

private:
    struct Posted {
        uint64_t frame;
        Action action;
    };

    void RunDue() {
        while (!posted.empty() && posted.front().frame < GameClock().frame) {
            Action action = std::move(posted.front().action);
            posted.pop_front();
            Run(std::move(action));
        }
    }

    std::deque<Posted> posted;
};

} // namespace platform
