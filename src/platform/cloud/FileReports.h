#pragma once
// Reports that stay in the player's folder. Nothing leaves the machine, and a full disk never stops the game.

#include "platform/cloud/Reports.h"

namespace platform {

/// Appends a line for each event to `analytics.jsonl`.
class FileAnalytics final : public Analytics {
public:
    /// A file that would grow past this becomes `analytics.old.jsonl`, in place of the one before.
    static constexpr size_t kLargestFile = 256 * 1024;

    void LogEvent(const std::string& name, const NamedTexts& parameters) override;

private:
    bool hasWarned = false;
};

/// Keeps this run's keys in `crash-keys.json`.
class FileCrashReports final : public CrashReports {
public:
    FileCrashReports();

    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    void Commit();

    NamedTexts keys;
    bool changed = false;
};

} // namespace platform
