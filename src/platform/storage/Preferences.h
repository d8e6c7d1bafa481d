#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Ints and texts by key, kept in `prefs.json` of the run's PlayerFolder.
///
/// A frame is a transaction: all that it changed reaches the disk together at its end, or none of it does. So whatever
/// must not be half applied, such as a win or a purchase, only has to be written within one frame.
class Preferences {
public:
    /// Loads the file. A damaged one is set aside, and the last good copy takes its place.
    Preferences();
    /// Says so if the last changes could never be written.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(std::string_view key) const { return values.contains(key); }
    /// Both give `fallback` for a key that is missing or holds the other kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// Moves a value that its reader cannot use to a key of its own, where nothing overwrites it, and says so.
    void SetAside(std::string_view key);

    /// Commits at once between frames, and at the frame's end during one.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    bool Load(const std::string& path);
    void SetDamagedFilesAside();
    void OnCommitPhase();
    void Commit();

    std::string file;
    std::string previousFile;
    std::map<std::string, Value, std::less<>> values;
    std::vector<std::string> damagedFiles; ///< Still in their place, so nothing may be written yet.
    bool changed = false;
    bool inFrame = false;
    bool failing = false; ///< The last commit failed, and the player has been told.
    double retryTime = 0;
};

} // namespace platform
