/*
 * Moves typed values to and from the preference store. Get starts from the fallback or an empty
 * value and lets the Read overload for its type replace it, so a key with nothing stored leaves
 * that start value; Set goes to the matching Write.
 */
#include "foundation/state/Saved.h"

#include "foundation/Game.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/RecordJson.h"

namespace TavroZumbit {

BOOST_DESCRIBE_STRUCT(UpgradeData, (), (CurrentLevelIndex, CurrentProgressIndex, TotalCard, isLock, isUnavailable))

namespace {

using ProgressList = std::vector<UpgradeData>;

void Read(Preferences& store, const char* key, int& value) {
    value = store.GetInt(key, value);
}
void Read(Preferences& store, const char* key, bool& value) {
    value = store.GetInt(key, value) == 1;
}
void Read(Preferences& store, const char* key, std::string& value) {
    value = store.GetText(key, value);
}

// Missing text and "null" keep the start value. Text that does not parse does too, but is set
// aside first.
void Read(Preferences& store, const char* key, ProgressList& value) {
    const std::string text = store.GetText(key);
    if (text.empty() || text == "null") return;
    if (auto list = FromJsonText<ProgressList>(text)) {
        value = std::move(*list);
    } else {
        store.SetAside(key);
    }
}

// Also serves flags: a bool promotes to int, so true is stored as 1.
void Write(Preferences& store, const char* key, int value) {
    store.SetInt(key, value);
}
void Write(Preferences& store, const char* key, const std::string& value) {
    store.SetText(key, value);
}

void Write(Preferences& store, const char* key, const ProgressList& value) {
    store.SetText(key, ToJsonText(value));
    store.Save();
}

} // namespace

template <class T>
T Saved<T>::Get() const {
    T value = fallback ? fallback() : T{};
    Read(Use<Preferences>(), key, value);
    return value;
}

template <class T>
void Saved<T>::Set(const T& value) const {
    Write(Use<Preferences>(), key, value);
}

// The member bodies are visible only here, so another type needs its own line.
template class Saved<int>;
template class Saved<bool>;
template class Saved<std::string>;
template class Saved<ProgressList>;

} // namespace TavroZumbit
