/*
 * Checks that preferences reach the disk as whole frames and survive crashes, damaged files and
 * folders that cannot be written. Start replaces the engine with a new one on the same temporary
 * folder, so what it reads afterwards came from disk. Helper classes make writing fail for the
 * length of a scope. The files involved are prefs.json, the copy before it in prefs.previous.json,
 * the prefs.json.new that blocks a write when it is a directory, and numbered .damaged files for
 * what could not be read.
 */
#include <csignal>
#include <optional>
#include <thread>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "platform/storage/Files.h"
#include "platform/storage/PlayerFolder.h"
#include "platform/storage/Preferences.h"
#include "support/Fails.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

using namespace platform;
using namespace testing;

namespace {

class PreferencesTest : public Test {
protected:
    /// Starts a run on the folder. The one before is gone without a word, as after a crash.
    Preferences& Start() {
        // Destroys the old engine before building the next, which releases the folder; two users
        // at once are refused. References to the earlier Preferences dangle from here on.
        engine.emplace();
        // Must come before the first Use<Preferences>, which would otherwise not find this folder.
        engine->Provide(std::make_shared<PlayerFolder>(home.Path()));
        return Use<Preferences>();
    }

    void SaveCoins(int coins) {
        Use<Preferences>().SetInt("Coins", coins);
        Use<Preferences>().Save();
    }

    std::string OnDisk(const std::string& name = "prefs.json") const { return ReadFile(home.File(name)); }

    TemporaryFolder home;
    std::optional<Engine> engine;
};

/// While it lives, writing to a file fails after a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &original);
        // Only the soft limit drops to four bytes. The hard limit stays, because an ordinary
        // process could not raise it again.
        const rlimit tiny{4, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit original{};
    // The initializer runs before the constructor's body, so the signal is ignored by the time the
    // limit drops. Otherwise a write past the limit would kill the process instead of failing.
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, nothing can be written in the folder, not even by root.
class ReadOnly {
public:
    explicit ReadOnly(std::filesystem::path folder) : folder(std::move(folder)) {
        // Goes through this->folder because the parameter of the same name has been moved from.
        std::filesystem::permissions(this->folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        OverrideFileModes(false);
    }
    ~ReadOnly() {
        OverrideFileModes(true);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }

private:
    /// Turns this thread's capabilities off or back on; a process without any has nothing to turn.
    static void OverrideFileModes(bool can) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, data);
        // Only the effective set changes. The permitted set is written back as it was read, which
        // is what allows the capabilities to be turned on again.
        for (auto& set : data) set.effective = can ? set.permitted : 0;
        syscall(SYS_capset, &header, data);
    }

    std::filesystem::path folder;
};

} // namespace

TEST_F(PreferencesTest, CommitsOnSaveAtTheEndOfAFrameAndOnQuit) {
    const platform::Action ways[] = {[] { Use<Preferences>().Save(); }, [] { RunFrames(1); },
                                     [] { Engine::Current().NotifyQuit(); }};
    int coins = 0;
    for (const auto& commit : ways) {
        // Each way commits a different number, so a value left by the round before cannot pass.
        Start().SetInt("Coins", ++coins);
        Use<Preferences>().SetText("Name", "\"Tavro\"\n");
        commit();
        EXPECT_EQ(Start().GetInt("Coins"), coins);
        EXPECT_EQ(Use<Preferences>().GetText("Name"), "\"Tavro\"\n");
    }
}

TEST_F(PreferencesTest, AFrameThatNeverEndsSavesNothing) {
    Start();
    SaveCoins(1);
    engine->On(Phase::Tweens, [this] {
        // Inside a frame, Save waits for the frame's end. The failure prevents that end, so the 1
        // saved outside a frame remains on disk.
        SaveCoins(2);
        Fail("before the level number is written");
    });
    EXPECT_THROW(RunFrames(1), Failure);
    EXPECT_EQ(Start().GetInt("Coins"), 1);
}

TEST_F(PreferencesTest, AKilledGameLeavesAWholeFrame) {
    int reached = 0;
    for (int round = 0; round < 20; ++round) {
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t game = fork();
        if (game == 0) {
            Preferences& store = Start();
            engine->On(Phase::Tweens, [&] {
                // Saves between two changes that belong together. A file written at this point
                // would break the rule that Coins is ten times Level.
                SaveCoins(store.GetInt("Coins") + 10);
                store.SetInt("Level", store.GetInt("Level") + 1);
            });
            RunFrames(1);
            close(running[1]);
            for (;;) RunFrames(1);
        }
        // The parent has to close its own writing end, or the read below would not see the end of
        // the pipe. The read returns 0 once the game has finished its first frame.
        close(running[1]);
        char nothing;
        ASSERT_EQ(read(running[0], &nothing, 1), 0);
        close(running[0]);
        // Waits from 0 to 3230 microseconds, so that the kills land at different moments of a
        // frame or a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(game, SIGKILL);
        // Waits until the process is gone and its hold on the folder with it, before Start takes
        // the folder over.
        waitpid(game, nullptr, 0);

        const Preferences& store = Start();
        EXPECT_GT(store.GetInt("Level"), reached);
        reached = store.GetInt("Level");
        EXPECT_EQ(store.GetInt("Coins"), reached * 10);
        // Frees the folder for the next child and keeps the fork from copying a live engine.
        engine.reset();
    }
    EXPECT_FALSE(FileExists(home.File("prefs.json.damaged-1")));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoads) {
    // Besides broken text, this has a list for an object, a kind of value that is not stored,
    // numbers too large for an int or even a double, and nesting deep enough to exhaust a careless
    // parser's stack.
    const std::string damages[] = {"",
                                   "{\"Coins\": 3",
                                   std::string("\0\xFF\x80", 3),
                                   "[1]",
                                   "{\"Coins\": true}",
                                   "{\"Coins\": 1e99}",
                                   "{\"Coins\": 1e999}",
                                   std::string(100'000, '[')};
    Start();
    int count = 0;
    for (const std::string& damage : damages) {
        SaveCoins(++count);
        // The second save moves the first into prefs.previous.json, so the good copy holds count
        // when the main file is damaged.
        SaveCoins(-1);
        home.Write("prefs.json", damage);

        internal::CaptureStderr();
        EXPECT_EQ(Start().GetInt("Coins"), count);
        EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("damaged"), HasSubstr("last good copy")));
        EXPECT_EQ(OnDisk("prefs.json.damaged-" + std::to_string(count)), damage);
        // Loading also puts the good copy back in place as the main file.
        EXPECT_EQ(OnDisk(), OnDisk("prefs.previous.json"));
    }
}

TEST_F(PreferencesTest, WithNoGoodCopyItStartsAfreshAndKeepsBoth) {
    home.Write("prefs.json", "newer");
    home.Write("prefs.previous.json", "older");
    EXPECT_FALSE(Start().Has("Coins"));
    SaveCoins(1);
    EXPECT_EQ(OnDisk("prefs.json.damaged-1"), "newer");
    EXPECT_EQ(OnDisk("prefs.previous.json.damaged-1"), "older");
}

TEST_F(PreferencesTest, AValueOfTheWrongKindReadsAsMissingAndIsNotOverwritten) {
    home.Write("prefs.json", R"({"Coins": "500"})");
    EXPECT_EQ(Start().GetInt("Coins", 7), 7);
    SaveCoins(1);
    // The text moves to a key of its own inside the preferences, so writing the number does not
    // lose it.
    EXPECT_EQ(Start().GetText("Coins.damaged-1"), "500");
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWholeAndIsTriedAgain) {
    Start();
    SaveCoins(1);
    const std::string before = OnDisk();
    {
        const FullDisk full;
        SaveCoins(2);
        RunSeconds(3);
        EXPECT_EQ(OnDisk(), before);
    }
    // No further Save is called. The pending change must be written by the retry alone.
    RunSeconds(3);
    EXPECT_EQ(Start().GetInt("Coins"), 2);
}

TEST_F(PreferencesTest, AReadOnlyFolderLoadsTellsOnceAndChangesNothingUntilItCanBeWritten) {
    Start();
    SaveCoins(1);
    SaveCoins(2);
    // The main file is cut off and the previous one holds 1, so loading needs the copy but cannot
    // set the damaged file aside yet.
    home.Write("prefs.json", "{\"Coins\": 2");
    const auto files = [this] {
        std::map<std::string, std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(home.Path())) {
            contents[file.path().filename()] = ReadFile(file.path());
        }
        return contents;
    };
    const auto before = files();
    {
        const ReadOnly readOnly(home.Path());
        internal::CaptureStderr();
        EXPECT_EQ(Start().GetInt("Coins"), 1);
        SaveCoins(3);
        RunSeconds(5);
        const std::string told = internal::GetCapturedStderr();
        EXPECT_THAT(told, AllOf(HasSubstr("last good copy"), HasSubstr("could not be saved"), HasSubstr("denied")));
        // One line for each of the three messages, however often the write is retried in five
        // seconds.
        EXPECT_EQ(std::ranges::count(told, '\n'), 3) << told;
        EXPECT_EQ(files(), before);
    }
    RunSeconds(3);
    EXPECT_EQ(Start().GetInt("Coins"), 3);
    EXPECT_EQ(OnDisk("prefs.json.damaged-1"), "{\"Coins\": 2");
}

TEST_F(PreferencesTest, AFailingWriteIsReportedOnceAndTriedAgainOnQuit) {
    Start();
    // A directory of this name stops the new file from being written, even for root.
    std::filesystem::create_directory(home.File("prefs.json.new"));
    internal::CaptureStderr();
    SaveCoins(1);
    RunSeconds(5);
    const std::string told = internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr("could not be saved"));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1);

    std::filesystem::remove(home.File("prefs.json.new"));
    engine->NotifyQuit();
    EXPECT_EQ(Start().GetInt("Coins"), 1);
}

TEST_F(PreferencesTest, QuittingWhileTheWriteStillFailsSaysThatTheChangesAreLost) {
    Start();
    SaveCoins(1);
    std::filesystem::create_directory(home.File("prefs.json.new"));
    internal::CaptureStderr();
    SaveCoins(2);
    engine->NotifyQuit();
    // The output is collected after the engine is gone, so it covers both the quit and the
    // teardown.
    engine.reset();
    EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("is lost"));

    std::filesystem::remove(home.File("prefs.json.new"));
    EXPECT_EQ(Start().GetInt("Coins"), 1);
}

TEST_F(PreferencesTest, ASecondGameOnTheFolderIsRefused) {
    Start();
    // Both holders live in one process, so the lock has to tell two openings apart and not merely
    // two processes.
    EXPECT_THAT([&] { PlayerFolder second(home.Path()); }, FailsWith("another game is using this folder"));
}
