/*
 * Starts the real program through the shell and checks its exit status and output for the options,
 * for broken data and for a player folder that is already in use. Each launch gets a home inside a
 * temporary folder.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/core/Paths.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerFolder.h"
#include "support/TemporaryFolder.h"

using namespace platform;
using namespace testing;

namespace {

struct Program : Test {
    /// Runs the game's program to its end, and gives its exit status and all that it printed.
    std::pair<int, std::string> Launch(const std::string& arguments) const {
        // Errors go into the same output file, because 2>&1 follows the redirection. The arguments
        // are pasted in unquoted, so a caller has to quote any path itself.
        const std::string command = fmt::format("'{}/tavro' --home '{}' {} >'{}' 2>&1", ProgramFolder(),
                                                folder.File("home"), arguments, folder.File("output"));
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), ReadFile(folder.File("output"))};
    }

    TemporaryFolder folder;
};

} // namespace

TEST_F(Program, TellsItsOptionsAndVersion) {
    EXPECT_THAT(Launch("--help"), Pair(0, HasSubstr("--settings FILE")));
    EXPECT_THAT(Launch("--version"), Pair(0, HasSubstr(TAVRO_VERSION)));
}

TEST_F(Program, StopsAtBadData) {
    // With the real settings in place, the broken campaign is what the program stumbles over.
    folder.Write("data/settings.json", ReadFile(ProgramFolder() + "/data/settings.json"));
    folder.Write("data/campaign.json", R"({"AllLevelUpData": 4})");
    EXPECT_THAT(Launch("--data '" + folder.File("data") + "'"),
                Pair(1, HasSubstr("campaign.json: AllLevelUpData: must be a list")));
}

TEST_F(Program, RefusesAFolderThatAnotherGameHolds) {
    // Has to live until the launch is over, and names the same home that Launch passes on.
    const PlayerFolder held(folder.File("home"));
    EXPECT_THAT(Launch(""), Pair(1, HasSubstr("another game is using this folder")));
}
