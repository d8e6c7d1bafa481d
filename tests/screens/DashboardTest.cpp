// The pager, the settings and their links, the debug panel, and the car choice that follows the battle button.

#include "battle/units/CarController.h"
#include "platform/device/DesktopDevice.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "screens/Game.h"
#include "screens/carchoice/ZumbitSelectionManager.h"
#include "screens/carchoice/ZumbitSelectionView.h"

namespace testing {
namespace {

// The cast to a reference throws if the device in use is not the unattended one, so a test cannot
// read links from the wrong kind of device.
const std::vector<std::string>& OpenedLinks() {
    return dynamic_cast<UnattendedDevice&>(Use<Device>()).openedLinks;
}

// The pages lie in the order store, battle, upgrades, and the game opens on the middle one. A drag
// of 300 units falls back to Battle, while one of 800 moves on by a page. The second 800 to the
// left finds no further page and stays on the upgrades; two to the right then pass Battle and
// reach the store.
TEST(Pager, ASwipeSettlesOnTheNearestPageAndSelectsItsTab) {
    Game game;
    const struct {
        float fromX, toX;
        const char* button;
    } swipes[] = {{900, 600, "Battle"},
                  {900, 100, "UpgradeCard0"},
                  {900, 100, "UpgradeCard0"},
                  {100, 900, "Battle"},
                  {100, 900, "Watch"}};
    for (const auto& [fromX, toX, button] : swipes) {
        game.Drag({fromX, 1100}, {toX, 1100}, 0.2f);
        game.Wait(1);
        EXPECT_TRUE(CanTap(button)) << button;
    }
    game.Tap("HomeTab"); // Which would do nothing if it were still selected.
    game.Wait(1);
    EXPECT_TRUE(CanTap("Battle"));
}

TEST(CoinButton, OpensTheStoreOverTheUpgradePopup) {
    Game game;
    OpenUpgradePopup(game, 0);
    game.Tap("Coins");
    game.Wait(1);
    // The popup must be gone altogether, not just covered by the store.
    EXPECT_FALSE(PlaceOf("UpgradeClose"));
    EXPECT_TRUE(CanTap("Watch"));

    game.Tap("Coins"); // On the store already.
    game.Wait(1);
    EXPECT_TRUE(CanTap("Watch"));
}

// Sound is tapped once and ends up off; Music is tapped twice and ends up on again. The store link
// is expected twice because rating is reached by two ways, first from the settings and then from
// the stars.
TEST(SettingsDialog, TogglesAndRatingAreSavedAndEachLinkOpensItsAddress) {
    Game game;
    for (const char* button : {"Settings", "Sound", "Music", "Music", "Privacy", "Terms", "Rate Us"}) {
        game.TapWhenReady(button);
    }
    EXPECT_TRUE(StaticData::IsRatingDone);
    EXPECT_TRUE(CanTap("SettingsClose"));
    game.Back();
    game.TapWhenReady("Stars");
    game.TapWhenReady("Rate Now");
    game.Wait(0.5f);
    EXPECT_FALSE(StaticData::SoundState);
    EXPECT_TRUE(StaticData::MusicState);
    EXPECT_THAT(OpenedLinks(), ElementsAre(StaticData::URL_PrivacyPolicy(), StaticData::URL_TC(),
                                           StaticData::URL_Playstore(), StaticData::URL_Playstore()));
    EXPECT_FALSE(CanTap("RateClose"));
    EXPECT_TRUE(CanTap("Battle"));
}

// The player's ID goes into the subject, so its "&" and "=" have to arrive as %26 and %3D. Left as
// they are, they would end the subject and start a cc field.
TEST(SettingsDialog, TheMailsSubjectCannotAddFieldsToItsLink) {
    Game game;
    StaticData::UniquePlayerID = "a&cc=b";
    game.Tap("Settings");
    game.TapWhenReady("Contact");
    EXPECT_THAT(OpenedLinks(),
                ElementsAre("mailto:" + StaticData::Mail() +
                            "?subject=tavro%20and%20Zumbit%20Feedback%20Android%20Application%20Version%3A%20" +
                            Use<Device>().AppVersion() + "%20User%20Device%20ID%20%3A-%20a%26cc%3Db&body="));
}

TEST(DebugPanel, HandsOutCoinsAndCardsAndTakesOnlyAWholeLevelNumber) {
    Game game({}, {.game = {.debug = true}});
    game.Tap("StoreTab");
    AwaitDashboard(game);
    game.Drag(kAnywhere, kAnywhere + Vec2(0, 600), 0.3f);
    game.Tap("+1000 Coins");
    game.Tap("+5 Cards");
    EXPECT_EQ(saved.TotalCoins.Get(), 1000);
    EXPECT_EQ(ProgressOf(0).TotalCard, 5);

    // Typing 5 saves 4, since the saved number is one below the level to be played. "7x" must then
    // change nothing: had its leading digit been taken, the number would be 6.
    for (const char* typed : {"5", "7x"}) {
        game.Tap("DebugLevel");
        Use<Input>().FeedText(typed);
        game.Tap("Set Level");
        EXPECT_EQ(saved.LevelNumber.Get(), 4) << typed;
    }
}

TEST(CarChoice, AnUnlockedCarReplacesTheLevelsOwnAndPlayWaitsForTheButton) {
    Game game({.nextLevel = 2, .controllers = {{}, {}, {}, {.isLock = true}}});
    game.Tap("Battle");
    game.WaitUntil([] { return CanTap("CarChoice/Battle"); }, 20, "the car choice");
    // Five idle seconds show that the level does not start by itself while the choice is open.
    game.Wait(5);
    game.Tap("CarCard2");
    // Controller 3 is locked, so this tap must not undo the choice of car 2 made just before.
    game.Tap("CarCard3");
    const GamePlayManager& level = *GamePlayManager::instance;
    EXPECT_FALSE(level.IsPlaying());

    StartLevel(game);
    EXPECT_EQ(level.carController->controllerName, ControllerName::Formula2);
    EXPECT_THAT(level.OwnPlayerData, SizeIs(2));
}

TEST(CarChoice, AGlowChosenAgainOnItsWayOutStays) {
    Game game({.nextLevel = 2, .controllers = {{}, {}, {}, {}}});
    game.Tap("Battle");
    game.WaitUntil([] { return CanTap("CarChoice/Battle"); }, 20, "the car choice");
    game.Wait(5);
    game.Tap("CarCard2");
    game.Tap("CarCard1"); // Before its glow has shrunk away.
    game.Wait(1);
    // Card 2 must have lost its glow and card 1 kept it, although the shrinking begun by the first
    // tap would have switched card 1's glow off at its end.
    for (const auto& card : ZumbitSelectionView::instance->allZumbitCollection) {
        const SceneObject& glow = card->BGImageSeleted->Object();
        EXPECT_EQ(glow.IsActiveSelf(), card->CurrentIndex == 1) << card->CurrentIndex;
    }
    EXPECT_EQ(GamePlayManager::instance->carController->controllerName, ControllerName::Formula1);
}

} // namespace
} // namespace testing
