#pragma once
// What the data must satisfy for the game to be playable. Each check throws a JsonError that names the field at fault.

#include <algorithm>
#include <map>

#include "foundation/data/GameData.h"
#include "platform/storage/JsonField.h"

namespace TavroZumbit {

/// What campaign.json holds.
struct Campaign {
    std::vector<LevelProgessClass> levelProgessClasses;
    std::vector<Asset<LevelUpScriptable>> AllLevelUpData;
};

/// Where each asset was written down.
class AssetPlaces {
public:
    template <class T>
    JsonPlace& operator[](const Asset<T>& asset) {
        return places[asset];
    }

    template <class T>
    const JsonPlace& Of(const Asset<T>& asset) const {
        return places.at(asset);
    }

    /// The line of each enemy, obstacle and booster group, by the entry's address. Those of a formation share one.
    std::map<const void*, JsonPlace> entries;

private:
    std::map<Asset<const void>, JsonPlace> places;
};

/// These three also check every asset that their subject names.
void CheckCampaign(const Campaign& campaign, const JsonPlace& at, const AssetPlaces& places);
void CheckLevel(const Asset<LevelData>& level, const AssetPlaces& places);
void CheckController(const Asset<LevelUpScriptable>& controller, const AssetPlaces& places);

/// What holds for any weapon level, an enemy's too.
void CheckWeapon(const Asset<GunsBehavious>& weapon, const AssetPlaces& places);
void CheckTutorial(const std::vector<IntroData>& steps, const JsonPlace& at);
void CheckSounds(const std::vector<AudioData>& sounds, const JsonPlace& at);

// What the rules are written with.

inline void RequireSet(const JsonPlace& at, const auto& value) {
    at.Require(bool(value), "must be set");
}
/// A template's name opens with its kind. One of another kind lacks the components that the game will ask it for.
inline void RequireKind(const JsonPlace& at, const Template& prefab, std::initializer_list<std::string_view> kinds) {
    RequireSet(at, prefab);
    if (std::ranges::any_of(kinds, [&](auto kind) { return prefab.name.starts_with(kind); })) return;
    at.Reject('"' + prefab.name + "\" is the wrong kind of template: try " + std::string(*kinds.begin()));
}
inline void RequireSome(const JsonPlace& at, const auto& list) {
    at.Require(!list.empty(), "must not be empty");
}
inline void RequirePositive(const JsonPlace& at, double value) {
    at.Require(value > 0, "must be above 0");
}
inline void RequireNegative(const JsonPlace& at, double value) {
    at.Require(value < 0, "must be below 0");
}
inline void RequireNotNegative(const JsonPlace& at, double value) {
    at.Require(value >= 0, "must not be below 0");
}

} // namespace TavroZumbit
