/*
 * Checks loaded campaign, tutorial and sound data against what the game's code takes for granted,
 * and ties each complaint to its place in the data. The campaign check goes through the
 * controllers, then the targets with their levels, and last the tutorial's needs, which span both.
 * That order matters, because the last pass reads first elements by index and leans on the passes
 * before it. Places are named by strings that repeat the field names, so renaming a field means
 * changing them here too.
 */
#include <fmt/core.h>

#include "foundation/data/DataRules.h"

namespace TavroZumbit {
namespace {

/// The tutorial plays out over this many levels, all before the first rescue.
constexpr size_t kTutorialLevels = 3;
/// It also has the player buy a step for this many controllers: one after each of the first levels.
constexpr size_t kTutorialControllers = 2;
// Must exceed the highest step in the table below, which is 9, since CheckTutorial indexes the
// list with those steps.
constexpr size_t kTutorialSteps = 10;

/// The steps whose layout the game counts on.
constexpr struct {
    // Steps 0, 3 and 4 aren't listed, so their ImageId is left free.
    size_t step;
    int imageId;
} kFixedLayouts[] = {{1, 4}, {2, 0}, {5, -1}, {6, -2}, {7, 5}, {8, 0}, {9, -3}};

// A controller's position in the list is its CardType, so the count and the order are both
// checked.
void CheckControllers(const std::vector<Asset<LevelUpScriptable>>& controllers, const JsonPlace& at,
                      const AssetPlaces& places) {
    at.Require(controllers.size() == kEnumMembers<CardType>.size(), "needs one asset for Tavro and one for each car");
    for (size_t i = 0; i < controllers.size(); ++i) {
        CheckController(controllers[i], places);
        const LevelUpScriptable& controller = *controllers[i];
        const JsonPlace& here = places.Of(controllers[i]);
        (here / "cardType")
            .Require(controller.cardType == CardType(i), fmt::format("must be {}", EnumName(CardType(i))));
        // The name must contain "Tavro" exactly when the index is 0, so a lead without it fails,
        // and so does a car with it.
        const bool namedAsLead = controller.LevelupName.find("Tavro") != std::string::npos;
        (here / "LevelupName")
            .Require(namedAsLead == (i == 0), "the lead's name, and no other, must contain \"Tavro\"");
        // The remaining checks concern only the controllers at 0 and 1, which the tutorial
        // upgrades.
        if (i >= kTutorialControllers) continue;
        (here / "isLock").Require(!controller.isLock, "Tavro and the first car start unlocked");
        (here / "isUnAvailable").Require(!controller.isUnAvailable, "Tavro and the first car start available");
    }
}

void CheckTargets(const std::vector<LevelProgessClass>& targets, const JsonPlace& at, const AssetPlaces& places) {
    RequireSome(at, targets);
    // Runs on across targets rather than starting again in each: if the first target has 3 levels,
    // the second one's first level must have LevelIndex 4.
    int number = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        RequireSome(at[i] / "AllLevelData", targets[i].AllLevelData);
        for (const auto& level : targets[i].AllLevelData) {
            ++number;
            (places.Of(level) / "LevelIndex")
                .Require(level->LevelIndex == number, fmt::format("must be {}, its place in the campaign", number));
            CheckLevel(level, places);
        }
    }
}

void CheckTutorialLevels(const Campaign& campaign, const JsonPlace& at, const AssetPlaces& places) {
    const auto& levels = campaign.levelProgessClasses[0].AllLevelData;
    (at[0] / "AllLevelData").Require(levels.size() >= kTutorialLevels, "the first target needs at least three levels");
    // Reads the first target, level and segment without checking that they exist, so this function
    // has to run after CheckTargets.
    const bool runs = levels[0]->AllSagments[0].eachSagmentData.gameModeType == GameModeType::ForwardMovement;
    ((places.Of(levels[0]) / "AllSagments")[0] / "eachSagmentData" / "gameModeType")
        .Require(runs, "the first level must run forward");

    // Pairs level i with controller i: the first level pays for Tavro's step and the second for
    // the first car's. Each level must cover its price alone, so for a price of 100 a CoinAmount
    // of 100 passes and 99 fails, whatever was left over from before.
    for (size_t i = 0; i < kTutorialControllers; ++i) {
        const LevelUpScriptable& controller = *campaign.AllLevelUpData[i];
        // Entry 0 of UpgradeData is where a controller starts, so the first step to buy is entry 1
        // of its first gun.
        const int price = controller.eachGunBehaviour[0]->UpgradeData[1]->totalCoinAmt;
        (places.Of(levels[i]) / "CoinAmount")
            .Require(levels[i]->CoinAmount >= price,
                     fmt::format("must pay the {} coins of {}'s first upgrade, which the tutorial forces", price,
                                 controller.LevelupName));
    }
}

} // namespace

void CheckCampaign(const Campaign& campaign, const JsonPlace& at, const AssetPlaces& places) {
    CheckControllers(campaign.AllLevelUpData, at / "AllLevelUpData", places);
    CheckTargets(campaign.levelProgessClasses, at / "levelProgessClasses", places);
    CheckTutorialLevels(campaign, at / "levelProgessClasses", places);
}

void CheckTutorial(const std::vector<IntroData>& steps, const JsonPlace& at) {
    // The length comes first, because the checks below read the steps by fixed index.
    at.Require(steps.size() >= kTutorialSteps, "needs the steps 0 to 9");
    for (const auto& [step, imageId] : kFixedLayouts) {
        (at[step] / "ImageId").Require(steps[step].ImageId == imageId, fmt::format("must be {}", imageId));
    }
    (at[7] / "TimeInterval").Require(steps[7].TimeInterval > steps[1].TimeInterval, "must come after step 1");
}

// An empty list passes. A volume of 0 is allowed, but a pitch of 0 is not.
void CheckSounds(const std::vector<AudioData>& sounds, const JsonPlace& at) {
    for (size_t i = 0; i < sounds.size(); ++i) {
        RequireSet(at[i] / "Clip", sounds[i].Clip);
        RequirePositive(at[i] / "pitch", sounds[i].pitch);
        (at[i] / "volume").Require(sounds[i].volume >= 0 && sounds[i].volume <= 1, "must be from 0 to 1");
    }
}

} // namespace TavroZumbit
