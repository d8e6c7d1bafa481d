/*
 * Keeps events and keys as JSON in the player's folder. Each event is appended and flushed as it
 * comes, while keys gather in memory until the Commit phase. A failed write becomes a warning.
 */
#include "platform/cloud/FileReports.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/scene/Engine.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlayerFolder.h"

namespace platform {
namespace {

Json ToObject(const NamedTexts& texts) {
    Json::Object members;
    for (const auto& [name, text] : texts) members.emplace_back(name, Json{text});
    return {std::move(members)};
}

} // namespace

void FileAnalytics::LogEvent(const std::string& name, const NamedTexts& parameters) {
    const std::string line = Json{Json::Object{{"name", Json{name}}, {"params", ToObject(parameters)}}}.Dump() + '\n';
    const PlayerFolder& folder = Use<PlayerFolder>();
    const std::string path = folder.File("analytics.jsonl");

    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // With 262,000 bytes there and a line of 200, 262,200 passes the limit of 262,144, so the line
    // starts a new file.
    if (!error && size + line.size() > kLargestFile) {
        std::filesystem::rename(path, folder.File("analytics.old.jsonl"), error);
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    // The flag is touched only after a failed write, so a full disk brings one warning, not one
    // for each event.
    if (!(file << line << std::flush) && !std::exchange(hasWarned, true)) Warn("cannot write " + path);
}

FileCrashReports::FileCrashReports() {
    Engine::Current().On(Phase::Commit, [this] { Commit(); });
}

void FileCrashReports::SetCustomKey(const std::string& key, const std::string& value) {
    // Keeps names unique; a key set again moves to the end.
    std::erase_if(keys, [&](const auto& entry) { return entry.first == key; });
    keys.emplace_back(key, value);
    changed = true;
}

void FileCrashReports::Commit() {
    // Cleared before the write, so a failed one is not tried again until another key is set.
    if (!std::exchange(changed, false)) return;
    try {
        ReplaceFile(Use<PlayerFolder>().File("crash-keys.json"), ToObject(keys).Dump(2) + '\n');
    } catch (const Failure& failure) {
        Warn(failure.what());
    }
}

} // namespace platform
