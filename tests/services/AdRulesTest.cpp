/*
 * Checks the rules that decide whether an ad may appear: position, switch, start level and a
 * chance that moves with each roll. The tests write units straight into the SkyraManager's live
 * record and then ask it or the RewardManager, so a run has to be started first; only the
 * statistical test makes do with a bare Engine. The last test leaves the default rules in place
 * and expects silence.
 */
#include "services/ServicesRun.h"
#include "services/ads/RewardManager.h"

namespace testing {
namespace {

TEST(AdRules, AUnitServesOnlyItsPositionWhileEnabledAndPastItsStartLevel) {
    ServicesRun run;
    run.levelsWon = 3;
    run.Start();
    // A chance of 100 takes luck out of the picture. With three levels won, a start level of 2
    // lets the unit serve and 3 does not, and the position must match in case.
    const struct {
        Ad_Units_Other unit;
        bool serves;
    } cases[] = {{{{"Here", true}, 100, 2}, true},
                 {{{"Here", true}, 100, 3}, false},
                 {{{"Here", false}, 100, 2}, false},
                 {{{"here", true}, 100, 2}, false}};
    // Pointers to members let the same four rows run against each of the three lists.
    const std::pair<const char*, std::vector<Ad_Units_Other> Admix_Ad::*> kinds[] = {
        {"Interstitial", &Admix_Ad::InterstitialAd_Unit},
        {"AppOpen", &Admix_Ad::AppOpenAd_Unit},
        {"Banner", &Admix_Ad::BannerAd_Unit}};
    for (const auto& [kind, list] : kinds) {
        for (const auto& row : cases) {
            (SkyraManager::Instance->Skyra_admixAd = {}).*list = {row.unit};
            EXPECT_EQ(RewardManager::instance->IsNeedToShowAd("Here", kind), row.serves) << kind << &row - cases;
        }
    }
    // A kind without a list of its own is allowed, even though no unit is set for it.
    EXPECT_TRUE(RewardManager::instance->IsNeedToShowAd("Here", "Hologram"));
}

TEST(AdRules, UnitsRollInTurnUntilOnePassesAndEachRollMovesItsChance) {
    ServicesRun run;
    run.Start();
    // A reference, so the chances changed by the rolls can be read back below.
    auto& units = SkyraManager::Instance->Skyra_admixAd.InterstitialAd_Unit;
    const auto unit = [](float chance, float rise, float fall) {
        return Ad_Units_Other{{"Here", true}, chance, -1, rise, fall};
    };
    // A failed roll adds the rise, a pass takes off the fall, and chances are held between 0 and
    // 100. So -20 counts as 0 and becomes 7, 0 + 150 stops at 100, and 120 counts as 100 and drops
    // to 70. That third unit passes, so the fourth is not rolled and stays at 100.
    units = {unit(-20, 7, 0), unit(0, 150, 0), unit(120, 0, 30), unit(100, 0, 30)};
    EXPECT_TRUE(SkyraManager::Instance->Validate_Interstitial("Here"));
    const auto chanceIs = [](float value) { return Field(&Ad_Units_Other::Unit_Probability_Percentage, value); };
    EXPECT_THAT(units, ElementsAre(chanceIs(7), chanceIs(100), chanceIs(70), chanceIs(100)));
}

TEST(AdRules, AChancePassesOneRollInAHundredMoreThanItSays) {
    Engine engine;
    // The figures fit a whole-number roll from 0 to 99 that passes when it is not above the
    // chance: 0 lets one value through, 50.5 lets 51 through, 100 all of them.
    for (const auto& [chance, expected] : {std::pair{0.0f, 1'000}, {50.5f, 51'000}, {100.0f, 100'000}}) {
        Ad_Units_Other unit{{}, chance};
        int passes = 0;
        for (int roll = 0; roll < 100'000; ++roll) passes += SkyraManager::ProbabilityCheck(unit);
        // The spread is widest near one half, about 158 passes for 100,000 rolls, so 400 leaves
        // room for chance but not for a shift of a whole percent.
        EXPECT_NEAR(passes, expected, 400) << chance;
    }
}

TEST(AdRules, TheBuiltInRulesLeaveTheTutorialAlone) {
    ServicesRun run;
    run.levelsWon = 4;
    run.Start();
    RewardManager& ads = *RewardManager::instance;
    // Repeated because a single roll could come out false by luck.
    for (int roll = 0; roll < 100; ++roll) {
        ASSERT_FALSE(ads.CheckIfAnyInterstitialAdTrue() || ads.CheckIfAnyAppOpenAdTrue());
    }
}

} // namespace
} // namespace testing
