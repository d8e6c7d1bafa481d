/*
 * Lets the monkey loose on the game in two ways: from two healthy saved games, where 180 seconds
 * must pass without a complaint, and on games damaged on purpose, where it must throw a Failure
 * that names the damage.
 */
#include "playtest/Monkey.h"
#include "screens/Game.h"
#include "screens/input/InputController.h"
#include "screens/popups/PopupMenuManager.h"

namespace testing {
namespace {

TEST(Monkey, FindsNothingWrongInAShortRun) {
    const SavedGame starts[] = {{.introId = 0}, {.nextLevel = 4, .coins = 100'000}};
    for (const SavedGame& start : starts) {
        Game game(start);
        Monkey(game, 1).Play(180);
    }
}

TEST(Monkey, NoticesADeadEndOrADamagedSavedGame) {
    const struct {
        std::function<void()> damage;
        const char* complaint;
    } cases[] = {
        {[] { InputController::Instance->DisableInput(*InputController::Instance); }, "input has been locked"},
        {[] { PopupMenuManager::instance->ShowPopup<Loading>(); }, "nothing has changed"},
        {[] { saved.TotalCoins = -1; }, "coins"},
        {[] { saved.AllProgressData = std::vector<UpgradeData>(4, {.TotalCard = -1}); }, "cards"},
        {[] { saved.LevelNumber = 0; }, "level number"},
    };
    for (const auto& row : cases) {
        Game game({.nextLevel = 2});
        Monkey monkey(game, 1);
        // The damage comes after the monkey is made, so the game and the monkey both start from a
        // sound state and the fault has to be noticed during Play.
        row.damage();
        EXPECT_THAT([&] { monkey.Play(40); }, ThrowsMessage<Failure>(HasSubstr(row.complaint)));
    }
}

} // namespace
} // namespace testing
