/*
 * Holds the saved values in memory and writes them all as one JSON file. Set only marks a change;
 * Commit does the writing, at the Commit phase or at once from Save when no frame is running. A
 * failed write leaves the change marked, so later commits try again. Loading falls back to the
 * previous copy, and damaged files stay where they are until the first commit moves them.
 */
#include "platform/storage/Preferences.h"

#include <cstdio>
#include <cstring>

#include <fmt/core.h>

#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonField.h"
#include "platform/storage/PlayerFolder.h"

namespace platform {
namespace {

constexpr double kRetrySeconds = 2;
constexpr int kIndent = 2;

/// The first of `name.damaged-1`, `name.damaged-2` and so on that is free.
std::string AsideName(std::string_view name, const std::function<bool(const std::string&)>& isTaken) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.damaged-{}", name, number);
        if (!isTaken(candidate)) return candidate;
    }
}

} // namespace

Preferences::Preferences()
    : file(Use<PlayerFolder>().File("prefs.json")), previousFile(Use<PlayerFolder>().File("prefs.previous.json")) {
    // The previous copy is read only when the main file is missing or damaged. On a first run
    // neither exists, so nothing is marked as changed and Commit writes nothing.
    if (!Load(file) && Load(previousFile)) {
        Warn("The saved game was restored from its last good copy.");
        changed = true;
    } else if (!damagedFiles.empty()) {
        Warn("There is no good copy of the saved game, so a new one begins.");
        changed = true;
    }
    Commit();

    // From the Input phase until the Commit phase, Save leaves the writing to the end of the
    // frame.
    Engine::Current().On(Phase::Input, [this] { inFrame = true; });
    Engine::Current().On(Phase::Commit, [this] { OnCommitPhase(); });
}

Preferences::~Preferences() {
    if (changed && failing) Warn("The game could not be saved: what changed since its last save is lost.");
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    if (const auto found = values.find(key); found != values.end()) {
        // Setting an equal value causes no write.
        if (found->second == value) return;
        // A value of the other kind is moved away rather than overwritten: a text under `coins`
        // becomes `coins.damaged-1` when an int is set.
        if (found->second.index() != value.index()) SetAside(key);
    }
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::SetAside(std::string_view key) {
    // Taking the entry out of the map lets its key be changed without copying the value.
    auto entry = values.extract(std::string(key));
    if (!entry) return;
    entry.key() = AsideName(key, [this](const std::string& name) { return Has(name); });
    Warn(fmt::format("{}: \"{}\" is damaged; it is kept as \"{}\".", file, key, entry.key()));
    values.insert(std::move(entry));
    changed = true;
}

void Preferences::Save() {
    if (!inFrame) Commit();
}

bool Preferences::Load(const std::string& path) {
    if (!FileExists(path)) return false;
    try {
        const JsonFile json(path);
        for (const auto& [key, value] : json.Root().Members()) {
            // Whatever is not a text must pass as an int, so a single `true` or 2.5 makes the
            // whole file count as damaged.
            values.emplace(key, value.Value().As<std::string>() ? Value(value.Text()) : Value(value.Int()));
        }
        return true;
    } catch (const Failure& failure) {
        Warn(fmt::format("The saved game is damaged: {}", failure.what()));
        // Drops what was read before the trouble, as emplace would otherwise let it win over the
        // previous copy's values.
        values.clear();
        damagedFiles.push_back(path);
        return false;
    }
}

void Preferences::SetDamagedFilesAside() {
    // A path is dropped only after its rename worked, so a failure leaves it for the next try.
    for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
        const std::string& path = damagedFiles.back();
        const std::string aside = AsideName(path, FileExists);
        if (std::rename(path.c_str(), aside.c_str()) != 0) Fail(path + ": " + std::strerror(errno));
        Warn("The damaged file is kept as " + aside);
    }
}

/// The phase also comes between frames, when the app is paused or closed; then there is no waiting for a retry.
void Preferences::OnCommitPhase() {
    // After a failure at 10 seconds, frames wait until 12. Outside a frame the commit is tried at
    // once.
    const bool waiting = inFrame && failing && GameClock().unscaledNow < retryTime;
    inFrame = false;
    if (!waiting) Commit();
}

void Preferences::Commit() {
    if (!changed) return;
    Json::Object members;
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        members.emplace_back(key, number ? Json{int64_t{*number}} : Json{std::get<std::string>(value)});
    }

    try {
        // Must come before ReplaceFile, which would otherwise keep the damaged file as the
        // previous copy, over the good one.
        SetDamagedFilesAside();
        ReplaceFile(file, Json{std::move(members)}.Dump(kIndent) + '\n', previousFile);
        if (failing) Warn("The game is being saved again.");
        // Cleared only once the file is in place; a failure skips this and keeps the change
        // pending.
        changed = failing = false;
    } catch (const Failure& failure) {
        // Warns on the first failure only, not on each retry.
        if (!failing) Warn(fmt::format("The game could not be saved, and will keep trying: {}", failure.what()));
        failing = true;
        retryTime = GameClock().unscaledNow + kRetrySeconds;
    }
}

} // namespace platform
