/*
 * Plays the game and compares the analytics file in the run's home folder, line by line, with the
 * events expected. Each event is one line of JSON with a name and a params object, so the order of
 * the lines is the order of the events. Beyond names and order, the tests cover the index sent
 * with a purchase, the switch that silences the writing, and the limit on the size of the file and
 * its predecessor.
 */
#include <sstream>

#include "platform/cloud/FileReports.h"
#include "platform/storage/Files.h"
#include "services/ServicesRun.h"
#include "services/analytics/AnalyticManager.h"

namespace testing {
namespace {

// Reads the whole file anew at each call, so it returns everything written so far and not just
// what is new.
std::vector<std::string> Events(const ServicesRun& run) {
    std::istringstream file(ReadFile(run.home.File("analytics.jsonl")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string Plain(const std::string& name) {
    return R"({"name":")" + name + R"(","params":{}})";
}

TEST(Analytics, APlayedGameWritesItsEventsInOrder) {
    ServicesRun run;
    run.Start();
    run.OpenStore();
    run.Tap("StoreTab");
    run.Tap("Watch");
    run.Tap("AdClose");
    run.Tap("HomeTab");
    run->Wait(1);
    run.Tap("Battle");
    run.ReachPlay().ShowLossDialog();
    run.Tap("Retry");
    run.ReachPlay().ShowWinDialog();
    run.WaitToTap("Continue");

    // The list is exact, so an extra event fails too. Retry starts level 1 a second time, and the
    // distance and time of the loss vary, which is why that line alone is matched by a pattern.
    EXPECT_THAT(
        Events(run),
        ElementsAre(Plain("Store_Clicked"), Plain("store_ad_watch"), Plain("Battle_Clicked"), Plain("Level_1_Started"),
                    MatchesRegex(R"(.*"Level_1_Fail","params":\{"Distance":"[0-9.]+","Time":"[0-9.]+"\}\})"),
                    Plain("Level_1_Started"), Plain("Level_1_Success")));
}

TEST(Analytics, PurchasesAreWrittenWithTheirNewIndex) {
    ServicesRun run;
    run.Start();
    StaticData::playerData.TotalCoins = 1'000'000;
    run.ReachDashboard();
    const auto tapAndSettle = [&](const std::string& name) {
        run.Tap(name);
        run->Wait(5);
    };
    tapAndSettle("UpgradeTab");
    tapAndSettle("UpgradeCard0");
    std::vector<Matcher<std::string>> expected;
    // Compares only the end of the line, leaving open what comes before the event's suffix.
    const auto expect = [&](const std::string& event, size_t index) {
        expected.push_back(EndsWith(event + R"(","params":{"Index":")" + std::to_string(index) + R"("}})"));
    };
    // Goes on until the popup offers the level-up, with a cap so that a popup that never does so
    // cannot hang the test.
    while (!playtest::CanTap("Level Up") && expected.size() < 100) {
        tapAndSettle("Upgrade");
        // The list grows by one for each purchase, so its size plus one is the index just reached:
        // 1 after the first.
        expect("_Upgrade", expected.size() + 1);
    }
    // No cards have been added yet, so this tap is refused and must be recorded as such.
    tapAndSettle("Level Up");
    expected.push_back(Plain("Level_up_disable_btn_clicked"));

    tapAndSettle("UpgradeClose");
    // The list is copied, changed and assigned back whole while the popup is closed. Opening it
    // again shows the new cards.
    std::vector<UpgradeData> progress = StaticData::playerData.AllProgressData;
    progress.front().TotalCard = 1000;
    StaticData::playerData.AllProgressData = progress;
    tapAndSettle("UpgradeCard0");
    tapAndSettle("Level Up");
    expect("_LevelUp", 1);
    EXPECT_THAT(Events(run), ElementsAreArray(expected));
}

TEST(Analytics, NothingIsWrittenWhileItIsOff) {
    ServicesRun run;
    run.Start();
    AnalyticManager::AnalyticEvent("two\nlines", "Index", "3");
    // Passing true turns the writing off, whatever the name suggests: the event before this call
    // is in the file, the one after it is not.
    AnalyticManager::SetAnalyticControllEnable(true);
    AnalyticManager::AnalyticEvent("unsent");
    // The line break inside the name is written as an escape, which keeps one event to one line.
    EXPECT_THAT(Events(run), ElementsAre(R"({"name":"two\nlines","params":{"Index":"3"}})"));
}

TEST(Analytics, TheFileStaysBoundedAndEndsWithTheNewestEvent) {
    ServicesRun run;
    run.Start();
    // A hundred events of a thirtieth of the limit each come to over three times the limit, so the
    // file has to be replaced several times along the way.
    for (int i = 0; i < 100; ++i) AnalyticManager::AnalyticEvent(std::string(FileAnalytics::kLargestFile / 30, 'x'));
    AnalyticManager::AnalyticEvent("newest");
    EXPECT_EQ(Events(run).back(), Plain("newest"));
    for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
        EXPECT_LE(ReadFile(run.home.File(file)).size(), FileAnalytics::kLargestFile) << file;
    }
}

} // namespace
} // namespace testing
