/*
 * Starts the whole game on fake services and checks what start-up leaves behind: a usable
 * dashboard, the update version it settled on, the crash-key file and the calls made to Android.
 * Each case that runs the game builds its own ServicesRun, so its folder and fakes are new. Fakes
 * must be given before Start, which installs them ahead of the game's own set-up. The last test
 * compares version strings directly, with no run.
 */
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "services/Fakes.h"
#include "services/ServicesRun.h"

namespace testing {
namespace {

TEST(StartUp, WithNoNetworkTheDashboardIsUsableWithinThreeSeconds) {
    for (const int levelsWon : {0, 10}) {
        ServicesRun run;
        run.levelsWon = levelsWon;
        run.Give<Device, FakeDevice>().reportedNetwork = Reachability::None;
        run.Start();
        run.ReachDashboard();
        EXPECT_LT(run->Seconds(), 3) << "on the game's clock";
        EXPECT_FALSE(FileExists(run.home.File("crash-keys.json")));
    }
}

TEST(StartUp, GoesOnExactlyOnceWhateverTheCloudAnswers) {
    using enum DependencyStatus;
    // The version tells which values the game took: 0.2 is the fetched one, 0.1 the one already
    // active, and empty means neither. So with the status Success a cancelled task still gives
    // 0.2, but a faulted one gives 0.1.
    const struct {
        DependencyStatus dependencies;
        FetchTask task;
        FetchStatus status;
        const char* version;
    } cases[] = {
        {Available, FetchTask::Completed, FetchStatus::Success, "0.2"},
        {Available, FetchTask::Canceled, FetchStatus::Success, "0.2"},
        {Available, FetchTask::Faulted, FetchStatus::Success, "0.1"},
        {Available, FetchTask::Completed, FetchStatus::Failure, "0.1"},
        {Available, FetchTask::Completed, FetchStatus::Pending, ""},
        {Available, FetchTask::Canceled, FetchStatus::None, ""},
        {Missing, FetchTask::Completed, FetchStatus::Success, ""},
    };
    for (const auto& row : cases) {
        // Gives the row's index, 0 to 6, which works only while `row` is a reference into the
        // array.
        SCOPED_TRACE(&row - cases);
        ServicesRun run;
        run.Give<Http, AnsweringHttp>();
        run.Give<CloudServices, FakeCloud>().status = row.dependencies;
        auto& remote = run.Give<RemoteConfig, FakeRemoteConfig>();
        remote.task = row.task;
        remote.status = row.status;
        remote.active["App_Update"] = R"({"update_version": "0.1"})";
        remote.fetched["App_Update"] = R"({"update_version": "0.2"})";
        const auto& ads = run.Give<AdService, FakeAds>();

        run.Start();
        run.ReachDashboard();
        EXPECT_EQ(SkyraManager::Instance->Skyra_AppUpdate.update_version, row.version);
        EXPECT_EQ(Launches(), 1);
        EXPECT_EQ(ads.initializations, 1);
    }
}

TEST(StartUp, OnlineItWritesTheCrashKeys) {
    ServicesRun run;
    run.Give<Http, AnsweringHttp>();
    // The expected unused figure is reserved less allocated memory: 50 - 20 = 30 MB.
    run.Give<Device, FakeDevice>().memory = {25 * kBytesPerMB / 2, 20 * kBytesPerMB, 50 * kBytesPerMB};
    run.Start();
    run.ReachDashboard();
    EXPECT_EQ(Json::Parse(ReadFile(run.home.File("crash-keys.json"))).Dump(),
              R"({"Internet On":"True","Vexa Used Memory":"12.50 MB","Total Reserved Memory":"50.00 MB",)"
              R"("Total Allocated Memory":"20.00 MB","Total Unused Reserved Memory":"30.00 MB"})");
}

TEST(StartUp, OnAndroidItClearsNotificationsAndAsksToPostThemFromLevel33) {
    const struct {
        int64_t level;
        bool isGranted;
        size_t requests;
    } cases[] = {{32, false, 0}, {33, false, 1}, {33, true, 0}};
    for (const auto& [level, isGranted, requests] : cases) {
        ServicesRun run;
        run.Give<Http, AnsweringHttp>();
        run.Give<Device, FakeDevice>().system = OperatingSystem::Android;
        auto& android = run.Give<AndroidBridge, FakeAndroid>();
        android.answers["SDK_INT"] = level;
        auto& permissions = run.Give<Permissions, FakePermissions>();
        permissions.isGranted = isGranted;

        run.Start();
        run.ReachDashboard();
        // Fixes the order as well as the calls: the notifications are cleared before the system's
        // level is asked for, also below 33.
        EXPECT_THAT(android.asked, ElementsAre("getSystemService", "cancelAll", "SDK_INT"));
        EXPECT_EQ(permissions.requests, std::vector<std::string>(requests, "android.permission.POST_NOTIFICATIONS"));
    }
}

TEST(Versions, CompareEachPartAsAWholeNumber) {
    // A part counts by its leading digits, and as 0 if it has none: "1.x" is 1.0, and "1..9" is
    // 1.0.9. The last pair is too large for 64 bits, so it catches a comparison that overflows or
    // clamps.
    const std::pair<const char*, const char*> rising[] = {
        {"1.9", "1.10"}, {"2.0", "10.0"},     {"1.2", "1.2.1"}, {"", "0.0.1"},
        {"1.x", "1.1"},  {"1.9rc", "1.10-b"}, {"1..9", "1.1"},  {"99999999999999999998", "99999999999999999999"}};
    for (const auto& [lower, higher] : rising) {
        EXPECT_TRUE(SkyraManager::IsVersionLessThan(lower, higher)) << lower << " < " << higher;
        EXPECT_FALSE(SkyraManager::IsVersionLessThan(higher, lower)) << lower << " < " << higher;
    }
    // Missing parts count as 0 too, and "v7." equals "0" because its first part does not begin
    // with a digit.
    const std::pair<const char*, const char*> same[] = {{"", ""}, {"1.2", "1.2.0"}, {"1.02", "1.2b"}, {"v7.", "0"}};
    for (const auto& [a, b] : same) {
        EXPECT_FALSE(SkyraManager::IsVersionLessThan(a, b) || SkyraManager::IsVersionLessThan(b, a)) << a << " = " << b;
    }
}

} // namespace
} // namespace testing
