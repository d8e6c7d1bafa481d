/*
 * Checks the result screen after a win: its rewards and its single button, and then that showing
 * it a second time replaces the loops and emotes of the first showing instead of adding to them.
 */
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "screens/Game.h"
#include "screens/result/WinLossScreenUI.h"

namespace testing {
namespace {

TEST(ResultScreen, AWinCountsUpItsRewardsAndOffersOnlyToContinue) {
    Game game({.nextLevel = 2});
    game.WinLevel();
    game.Wait(1.5f);
    const LevelData& level = *GamePlayManager::instance->LevelData;
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({StaticData::FormatNum(level.CoinAmount), {"25"}}));
    EXPECT_THAT(Tappables(), ElementsAre(Field(&Tappable::name, "Continue")));
}

TEST(ResultScreen, AShowingStopsTheLoopsAndEmotesOfTheOneBefore) {
    Game game;
    game.WinLevel();
    WinLossScreenUI& result = *WinLossScreenUI::instance;
    game.Wait(8);
    // After eight seconds the tweens that end have ended, so what is counted here is the loops.
    const size_t endlessTweens = tween::Count();

    Animator& character = *result.CharacterAnim;
    character.SetEnabled(false); // So that each trigger stays set until it has been counted.
    result.ShowWinLossScreen();
    std::vector<long> emoteTimes;
    for (const double start = game.Seconds(); game.Seconds() < start + 12; game.Step()) {
        for (const char* emote : {"One", "Two", "Three", "Four"}) {
            if (character.GetBool(emote)) emoteTimes.push_back(std::lround(10 * (game.Seconds() - start)));
            character.SetBool(emote, false);
        }
    }
    // Emotes at 1.5 and 7.5 seconds are those of the new showing. Further entries would come from
    // a timer left over from the first.
    EXPECT_THAT(emoteTimes, ElementsAre(15, 75)) << "in tenths of a second";
    EXPECT_EQ(tween::Count(), endlessTweens);
}

} // namespace
} // namespace testing
