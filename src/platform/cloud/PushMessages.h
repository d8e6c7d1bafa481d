#pragma once

#include <optional>
#include <string>

#include "platform/scene/Dispatcher.h"

namespace platform {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        std::optional<std::string> androidChannel;
    };

    std::string text; ///< The whole message, for a log.
    std::optional<Notification> notification;
};

/// Messages that a server sends to this installation, which it knows by a secret token.
class PushMessages {
public:
    virtual ~PushMessages() = default;

    /// `done` gets nothing when the request fails.
    virtual void RequestToken(std::function<void(std::optional<std::string>)> done) = 0;

    bool registersTokenAtStart = false;
    Event<const PushMessages&, const PushMessage&> onMessage;
    Event<const PushMessages&, const std::string&> onToken;
};

/// A desktop has no token, and no message ever comes.
class NoPushMessages final : public PushMessages {
public:
    void RequestToken(std::function<void(std::optional<std::string>)> done) override {
        Use<Dispatcher>().Post([done] { done(std::nullopt); });
    }
};

} // namespace platform
