/*
 * Decides whether an ad may show at a named position. Interstitials, banners and app-open ads must
 * win a roll whose odds, kept in the unit, shift with the result; rewarded ads need only an
 * enabled unit there. A rolled check is therefore not a pure query: asking twice can move the odds
 * twice.
 */
#include <algorithm>

#include "foundation/StaticData.h"
#include "services/cloud/SkyraManager.h"

namespace TavroZumbit {
namespace {

constexpr float kCertain = 100;

bool Serves(const Ad_Units& unit, std::string_view position) {
    return unit.Unit_Position == position && unit.Unit_Enable;
}

bool RollFor(std::vector<Ad_Units_Other>& units, std::string_view position) {
    const int level = StaticData::playerData.LevelNumber;
    // The first win ends the loop, so later units keep their odds, while the losers before it have
    // already had theirs raised.
    for (Ad_Units_Other& unit : units) {
        const bool takesPart = Serves(unit, position) && unit.Unit_Start_Level_Index < level;
        if (takesPart && SkyraManager::ProbabilityCheck(unit)) return true;
    }
    return false;
}

} // namespace

bool SkyraManager::Validate_Interstitial(std::string_view AdPosition) {
    return RollFor(Skyra_admixAd.InterstitialAd_Unit, AdPosition);
}

bool SkyraManager::Validate_Reward(std::string_view AdPosition) const {
    return std::ranges::any_of(Skyra_admixAd.RewardAd_Unit, [&](const auto& unit) { return Serves(unit, AdPosition); });
}

bool SkyraManager::Validate_Banner(std::string_view AdPosition) {
    return RollFor(Skyra_admixAd.BannerAd_Unit, AdPosition);
}

bool SkyraManager::Validate_AppOpen(std::string_view AdPosition) {
    return RollFor(Skyra_admixAd.AppOpenAd_Unit, AdPosition);
}

bool SkyraManager::ProbabilityCheck(Ad_Units_Other& adUnit) {
    float& chance = adUnit.Unit_Probability_Percentage;
    chance = std::clamp(chance, 0.0f, kCertain);
    // A chance of 0 passes one roll in a hundred, and rules on servers may be tuned to that.
    const bool passes = chance >= float(Dice().Int(0, int(kCertain)));
    // From 30, with a decrease of 20 and an increase of 15, a pass leaves 10 and a miss 45.
    chance = passes ? std::max(chance - adUnit.Unit_Probability_Decrease_Percentage, 0.0f)
                    : std::min(chance + adUnit.Unit_Probability_Increase_Percentage, kCertain);
    return passes;
}

} // namespace TavroZumbit
