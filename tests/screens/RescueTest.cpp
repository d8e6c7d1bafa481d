// The fill that brings a won level into the picture, and the rescue when the picture is full.

#include <fmt/format.h>

#include "platform/ui/Ui.h"
#include "screens/Game.h"
#include "screens/dashboard/DashboardUI.h"
#include "screens/dashboard/FilIconImageAnim.h"
#include "screens/input/InputController.h"

namespace testing {
namespace {

constexpr float kFillSeconds = 3;

std::string ProgressText(int won, int target) {
    return fmt::format("{}/{}", won, DDOLData::instance->Target(target).AllLevelData.size());
}

// Returns as soon as the dashboard is ready, so the fill has only just begun and the caller
// decides how much of it to wait for.
void WinAndContinue(Game& game, int level) {
    SkipToLevel(level);
    game.WinLevel();
    game.ReturnBy("Continue");
}

TEST(Fill, RaisesThePictureByOneLevelUnderTwentyIcons) {
    Game game;
    WinAndContinue(game, 2);
    const DashboardUI& dashboard = *DashboardUI::instance;
    const auto levels = float(FirstRescueLevel());
    // The fill amount is a share of the whole picture, so multiplying it by the number of levels
    // gives levels won. It is still about 1 here, since the second level is only now being added;
    // three seconds later it is exactly 2.
    EXPECT_NEAR(dashboard.ModelProgressImg->fillAmount * levels, 1, 0.1f);
    EXPECT_THAT(dashboard.IconObj, SizeIs(20));

    game.Wait(kFillSeconds);
    EXPECT_FLOAT_EQ(dashboard.ModelProgressImg->fillAmount * levels, 2);
    EXPECT_EQ(dashboard.ModelProgressSlider->Value(), 2);
    EXPECT_EQ(dashboard.ProgressText->text, ProgressText(2, 0));
    EXPECT_THAT(dashboard.Object().FindAllInChildren<FilIconImageAnim>(), IsEmpty());
}

TEST(Rescue, CelebratesUntilItIsTappedAndThenBringsInTheNextFriend) {
    Game game;
    WinAndContinue(game, FirstRescueLevel());
    game.Wait(kFillSeconds);
    InputController::Instance->EnableInput(); // As the end of a page's scroll does.
    game.TapAt(kAnywhere);                    // Too early.
    // Ten seconds on, the celebration must still be there, so the early tap was neither obeyed nor
    // remembered.
    game.Wait(10);
    EXPECT_THAT(VisibleTexts(),
                IsSupersetOf({DDOLData::instance->Target(0).ModelName + "\nRescued!", {"Tap to continue"}}));

    game.TapAt(kAnywhere);
    game.Wait(4);
    EXPECT_TRUE(CanTap("Battle"));
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({DDOLData::instance->Target(1).ModelName, ProgressText(0, 1)}));
    // The next friend starts from an empty picture, with 0 levels won towards it.
    EXPECT_EQ(DashboardUI::instance->ModelProgressImg->fillAmount, 0);
    EXPECT_EQ(saved.CurrentModelLevelIndex.Get(), 1);
}

TEST(Rescue, ABattleBegunDuringTheLastFillCountsForTheNextFriend) {
    Game game;
    WinAndContinue(game, FirstRescueLevel());
    // There is no wait before this battle, so the last fill is cut short. The move to the next
    // friend must not depend on its end: the win has to count as level 1 of target 1.
    game.WinLevel();
    EXPECT_EQ(saved.CurrentModelLevelIndex.Get(), 1);
    EXPECT_EQ(saved.CurrentModelProgressIndex.Get(), 1);
}

TEST(Rescue, TheLastFriendsPictureJustStaysFull) {
    Game game;
    WinAndContinue(game, DDOLData::instance->maxLevelIndex());
    // One second more than the fill takes, so that a rescue would have had time to start. There is
    // no further friend to bring in, and the battle button must be usable.
    game.Wait(kFillSeconds + 1);
    EXPECT_TRUE(CanTap("Battle"));
    EXPECT_EQ(DashboardUI::instance->ModelProgressImg->fillAmount, 1);
}

} // namespace
} // namespace testing
