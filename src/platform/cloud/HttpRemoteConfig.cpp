/*
 * Fetches a JSON object over HTTP and serves its members as texts. The response is polled in the
 * Services phase, and a good body is set aside until Activate puts it in force. Activate also
 * writes it to the file that the constructor loads in a later run.
 */
#include "platform/cloud/HttpRemoteConfig.h"

#include <utility>

#include "platform/scene/Dispatcher.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlayerFolder.h"

namespace platform {
namespace {

constexpr float kFetchSeconds = 5;

/// Nothing when `document` is not a JSON object.
std::optional<RemoteConfig::Values> ReadValues(std::string_view document) {
    try {
        const Json json = Json::Parse(document);
        const auto* members = json.As<Json::Object>();
        if (!members) return std::nullopt;
        RemoteConfig::Values values;
        for (const auto& [key, value] : *members) {
            // A text is taken without the quotes that its JSON would have.
            const auto* text = value.As<std::string>();
            values[key] = text ? *text : value.Dump();
        }
        return values;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url)
    : url(std::move(url)), file(Use<PlayerFolder>().File("remote-config.json")) {
    LoadKeptValues();
    Engine::Current().On(Phase::Services, [this] {
        // Emptied before FinishFetch runs, so that the callback may start another fetch without
        // losing its response. The returned pointer keeps the answer alive meanwhile.
        if (response && response->isDone) FinishFetch(*std::exchange(response, nullptr));
    });
}

void HttpRemoteConfig::LoadKeptValues() {
    // Rules from a server that the game no longer asks could never be corrected.
    if (url.empty() || !FileExists(file)) return;
    try {
        active = ReadValues(ReadFile(file)).value_or(Values{});
    } catch (const Failure& failure) {
        Warn(failure.what());
    }
}

void HttpRemoteConfig::SetDefaults(Values values, Action done) {
    defaults = std::move(values);
    Use<Dispatcher>().Post(std::move(done));
}

void HttpRemoteConfig::Fetch(std::function<void(FetchTask)> done) {
    onFetched = std::move(done);
    status = FetchStatus::Pending;
    // An answer that is already done sends the missing address down the usual path: `done` hears
    // of it from the Services phase, not inside this call.
    response = url.empty() ? std::make_shared<HttpResponse>(HttpResponse{.isDone = true, .networkError = "no address"})
                           : Use<Http>().Send({.url = url, .timeoutSeconds = kFetchSeconds});
}

void HttpRemoteConfig::FinishFetch(const HttpResponse& answer) {
    // Parsed here only as a check, which lets Activate dereference its own ReadValues.
    const bool isGood = answer.Succeeded() && ReadValues(answer.body);
    if (isGood) fetchedDocument = answer.body;
    // Set before the callback, which may ask for LastFetchStatus. An earlier good document
    // outlives a failed fetch.
    status = isGood ? FetchStatus::Success : FetchStatus::Failure;
    Run(std::exchange(onFetched, {}), isGood ? FetchTask::Completed : FetchTask::Faulted);
}

void HttpRemoteConfig::Activate(Action done) {
    // Posted first, so the caller hears back even when nothing was fetched.
    Use<Dispatcher>().Post(std::move(done));
    if (!fetchedDocument) return;
    active = *ReadValues(*fetchedDocument);
    try {
        ReplaceFile(file, *fetchedDocument);
    } catch (const Failure& failure) {
        Warn(failure.what());
    }
}

std::string HttpRemoteConfig::Text(const std::string& key) const {
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

} // namespace platform
