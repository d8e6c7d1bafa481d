/*
 * Plays the upgrade popup in a running game and checks what a purchase costs, changes and shows. A
 * typical test puts coins and one progress record per controller into `saved`, opens the popup for
 * an index, taps, waits, and compares both the saved data and the visible widgets. The records are
 * in place before the popup opens. Two tests come at it from outside: one calls the scan for
 * something affordable directly, the other lets a lost level bring the popup up.
 */
#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "screens/Game.h"
#include "screens/input/InputController.h"
#include "screens/upgrade/UpgradeUI.h"

namespace testing {
namespace {

using Controllers = std::vector<UpgradeData>;

constexpr int kRich = 1'000'000;
constexpr float kPurchaseSeconds = 2.5f;

TEST(Upgrades, AStepCostsItsPriceAndOneCoinLessLeadsToTheStore) {
    Game game;
    // Step 1 leaves the price of step 2 minus one coin, so the second tap is a single coin short
    // and must open the store without taking anything.
    saved.TotalCoins = StepPrice(0, 1) + StepPrice(0, 2) - 1;
    OpenUpgradePopup(game, 0);
    game.Tap("UpgradePopup/Upgrade");
    // Input goes off with the tap, hence the long wait before the popup is tapped again.
    EXPECT_FALSE(InputController::CanInput);
    game.Wait(kPurchaseSeconds);

    // The open popup has to move on by itself: step 1 is now the reached one, and the gain on
    // offer is the difference between steps 1 and 2.
    const auto& steps = WeaponOf(0).UpgradeData;
    EXPECT_EQ(UpgradeUI::instance->CurrentWeaponAttack->text, fmt::format("<sprite=0> {}", steps[1]->totalAttack));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({fmt::format("1/{}", LastStepOf(0)),
                                              fmt::format("+{}", steps[2]->totalHealth - steps[1]->totalHealth)}));
    game.Tap("UpgradePopup/Upgrade");
    game.Wait(1);
    EXPECT_TRUE(CanTap("Watch"));
    EXPECT_EQ(saved.TotalCoins.Get(), StepPrice(0, 2) - 1);
    EXPECT_EQ(ProgressOf(0).CurrentProgressIndex, 1);
}

TEST(Upgrades, ALevelUpNeedsItsCardsFirstAndThenItsCoins) {
    enum Outcome { kToast, kStore, kBought };
    // Spares are relative to the level-up price: -1 is one short, 0 is exact. With {-1, -1} both
    // are short and the cards decide, so the toast appears and not the store.
    const struct {
        int spareCards, spareCoins;
        Outcome outcome;
    } cases[] = {{-1, 0, kToast}, {-1, -1, kToast}, {0, -1, kStore}, {0, 0, kBought}, {3, 7, kBought}};
    for (const auto& [spareCards, spareCoins, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{:+} cards, {:+} coins", spareCards, spareCoins));
        Game game;
        const UpgradeData before{0, LastStepOf(1), WeaponOf(1, 1).LevelupCardValue + spareCards};
        const int coins = WeaponOf(1, 1).LevelupCoinValue + spareCoins;
        saved.AllProgressData = Controllers{{}, before, {}, {}};
        saved.TotalCoins = coins;
        OpenUpgradePopup(game, 1);
        game.Tap("Level Up");
        game.Wait(0.9f);

        // The count is compared with a bool, so a toast shown twice fails just as a missing one
        // does.
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "Not enough cards to level up!"), outcome == kToast);
        EXPECT_EQ(CanTap("Watch"), outcome == kStore);
        // A purchase leads to the next level at step 0 and keeps the surplus, so {3, 7} ends with
        // 3 cards and 7 coins. A refusal must leave the record and the coins untouched.
        EXPECT_EQ(ProgressOf(1), (outcome == kBought ? UpgradeData{1, 0, spareCards} : before));
        EXPECT_EQ(saved.TotalCoins.Get(), outcome == kBought ? spareCoins : coins);
    }
}

TEST(Upgrades, AButtonOnItsWayOutSellsNothing) {
    for (const bool isLevelUp : {false, true}) {
        const std::string button = isLevelUp ? "Level Up" : "UpgradePopup/Upgrade";
        Game game({.coins = kRich});
        // The bool is subtracted as a number: Upgrade starts one step before the last, Level Up on
        // the last step itself.
        saved.AllProgressData = Controllers{{0, LastStepOf(0) - !isLevelUp, 500}, {}, {}, {}};
        OpenUpgradePopup(game, 0);
        game.Tap(button);
        // The price is gone as soon as the tap returns, so these values already include the first
        // sale.
        const int coins = saved.TotalCoins;
        const Controllers progress = saved.AllProgressData;
        ASSERT_LT(coins, kRich);

        InputController::Instance->EnableInput(); // As the end of a fill or of a page's scroll does.
        // Without this the second tap could miss the button, and the test would prove nothing.
        ASSERT_TRUE(CanTap(button));
        game.Tap(button);
        EXPECT_EQ(saved.TotalCoins.Get(), coins) << button;
        EXPECT_EQ(saved.AllProgressData.Get(), progress) << button;
    }
}

TEST(Upgrades, ALockedCarDoesNotOpenAndACompleteOneHasNothingToSell) {
    Game game({.coins = kRich, .controllers = {{}, kFullyUpgraded, {.isLock = true}}});
    OpenUpgradePopup(game, 2);
    EXPECT_FALSE(CanTap("UpgradeClose"));
    OpenUpgradePopup(game, 1);
    EXPECT_TRUE(CanTap("UpgradeClose"));
    EXPECT_FALSE(CanTap("UpgradePopup/Upgrade") || CanTap("Level Up"));
}

TEST(Upgrades, TheScanFindsTheFirstControllerWithSomethingAffordable) {
    Game game;
    const UpgradeData locked{.isLock = true};
    const int cards = WeaponOf(1, 1).LevelupCardValue;
    const int levelUpPrice = WeaponOf(1, 1).LevelupCoinValue;
    // A step is found only with more coins than its price, a level-up at exactly its price:
    // StepPrice gives -1, levelUpPrice gives 1. Complete, unavailable and locked controllers are
    // passed over, so the third row finds 2, the first of two that qualify.
    const struct {
        int coins;
        Controllers controllers;
        int found;
    } cases[] = {
        {StepPrice(0, 1) + 1, {{}, locked, locked, locked}, 0},
        {StepPrice(0, 1), {{}, locked, locked, locked}, -1},
        {kRich, {kFullyUpgraded, {.isUnavailable = true}, {}, {}}, 2},
        {levelUpPrice, {locked, {0, kLast, cards}, locked, locked}, 1},
        {levelUpPrice - 1, {locked, {0, kLast, cards}, locked, locked}, -1},
        {kRich, {locked, {0, kLast, cards - 1}, locked, locked}, -1},
    };
    for (const auto& row : cases) {
        saved.TotalCoins = row.coins;
        saved.AllProgressData = row.controllers;
        EXPECT_EQ(DDOLData::instance->CheckUpgradeAvailable(), row.found) << "row " << &row - cases;
    }
}

TEST(Upgrades, AnAffordableOneIsOfferedAfterALossOnly) {
    // Index 0 is complete, so the offer after the loss has to be for index 1.
    Game game({.coins = kRich, .controllers = {kFullyUpgraded}});
    game.WinLevel();
    game.ReturnBy("Continue");
    EXPECT_FALSE(CanTap("UpgradeClose"));
    game.LoseLevel();
    game.ReturnBy("Loss/Home");
    EXPECT_TRUE(CanTap("UpgradeClose"));
    EXPECT_EQ(UpgradeUI::instance->WeaponName->text, DDOLData::instance->AllLevelUpData[1]->LevelupName);
}

} // namespace
} // namespace testing
