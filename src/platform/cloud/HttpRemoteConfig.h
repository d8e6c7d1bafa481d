#pragma once

#include <optional>

#include "platform/cloud/RemoteConfig.h"
#include "platform/net/Http.h"

namespace platform {

/// A remote configuration that any static file server can serve: one JSON object with a member for each key. A member
/// that is not a text stands for its own JSON. The values in force are kept in the player's folder.
class HttpRemoteConfig final : public RemoteConfig {
public:
    /// Without an address every fetch fails.
    explicit HttpRemoteConfig(std::string url);

    void SetDefaults(Values values, Action done) override;
    void Fetch(std::function<void(FetchTask)> done) override;
    FetchStatus LastFetchStatus() const override { return status; }
    void Activate(Action done) override;
    std::string Text(const std::string& key) const override;

private:
    void LoadKeptValues();
    void FinishFetch(const HttpResponse& answer);

    std::string url;
    std::string file;
    Values defaults;
    Values active;
    FetchStatus status = FetchStatus::None;
    std::optional<std::string> fetchedDocument; ///< Known to be an object.
    std::shared_ptr<const HttpResponse> response;
    std::function<void(FetchTask)> onFetched;
};

} // namespace platform
