// The start-up against a real web server on this machine.

#include <future>

#include <fmt/format.h>
#include <httplib.h>

#include "platform/net/CurlHttp.h"
#include "services/ServicesRun.h"
#include "support/Frames.h"

namespace testing {
namespace {

// What one path of the server sends back. With `everComes` false the request is accepted but left
// unanswered until the server is taken down.
struct Answer {
    int status = 200;
    std::string body;
    bool everComes = true;
};

const Answer kNever{.everComes = false};
// Valid rules whose mark is the banner unit: a banner list that is not empty tells the checks
// below that the server's rules are in force.
const std::string kOwnRules =
    R"({"Ad_Units": {"BannerAd_Unit": [{"Unit_Position": "DashBoard", "Unit_Enable": true}]}})";

/// Serves /probe and /rules.
class Server {
public:
    // Both paths are registered before the thread starts to listen, and the port is bound first so
    // that Url can name it. The constructor returns only once the server is running, so a test can
    // send requests straight away.
    explicit Server(Answer rules, Answer probe = {}) {
        Serve("/rules", std::move(rules));
        Serve("/probe", std::move(probe));
        server.set_keep_alive_max_count(1); // Stopping would wait for an idle connection.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Server() {
        // Must come first: handlers of unanswered requests wait on this promise, and stopping or
        // joining before releasing them would hang.
        closing.set_value();
        server.stop();
        listener.join();
    }

    std::string Url(const char* path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
    std::string Settings() const {
        // Doubled braces are literal ones to fmt.
        return fmt::format(R"({{"probe_url": "{}", "remote_config_url": "{}"}})", Url("/probe"), Url("/rules"));
    }

    // Atomic because handlers count on the server's threads while the test reads it.
    std::atomic<int> headRequests = 0;

private:
    void Serve(const char* path, Answer answer) {
        // The library also sends HEAD requests to handlers registered for GET, which is how they
        // can be counted here.
        server.Get(path, [this, answer](const httplib::Request& request, httplib::Response& response) {
            headRequests += request.method == "HEAD";
            if (!answer.everComes) closed.wait();
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> closing;
    // Shared, so that more than one hanging request can wait for the same end. It is initialised
    // from `closing` and has to be declared after it.
    std::shared_future<void> closed = closing.get_future();
};

bool HasServersRules() {
    return !SkyraManager::Instance->Skyra_admixAd.BannerAd_Unit.empty();
}
bool HasBuiltInRules() {
    return !HasServersRules() && SkyraManager::Instance->Validate_Reward("StoreCoinReward");
}

struct Trouble {
    const char* name;
    Answer rules;
    Answer probe;
};

// GoogleTest finds this by its name and uses it for the test names too, so each trouble's name
// must be unique and made of letters, digits or underscores.
void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class ServerTrouble : public TestWithParam<Trouble> {};

TEST_P(ServerTrouble, TheGameStartsOnceWithItsBuiltInRules) {
    const Server server(GetParam().rules, GetParam().probe);
    ServicesRun run;
    run.settings = server.Settings();
    run.Start();
    run.ReachDashboard();
    EXPECT_TRUE(HasBuiltInRules());
    EXPECT_EQ(Launches(), 1);
    // One HEAD request in all, so a failed probe is not repeated.
    EXPECT_EQ(server.headRequests, 1);
}

// Where only the status, the size or the probe is wrong, the body still holds good rules, so
// falling back to the built-in ones can have no other cause. HugeBody, for instance, is the same
// JSON followed by blanks worth eight times the largest body allowed.
INSTANTIATE_TEST_SUITE_P(
    RemoteRules, ServerTrouble,
    Values(Trouble{"ErrorStatus", {500, kOwnRules}}, Trouble{"Rubbish", {200, "<html>\xff\xfe"}},
           Trouble{"NotAnObject", {200, "[1]"}}, Trouble{"EndlessNesting", {200, std::string(100'000, '[')}},
           Trouble{"NotTheRecords", {200, R"({"Ad_Units": {"RewardAd_Unit": 7}, "App_Update": "9.0"})"}},
           Trouble{"HugeBody", {200, kOwnRules + std::string(8 * CurlHttp::kLargestBody, ' ')}},
           Trouble{"NoAnswer", kNever}, Trouble{"ProbeErrorStatus", {200, kOwnRules}, {404}},
           Trouble{"NoAnswerToTheProbe", {200, kOwnRules}, kNever}),
    PrintToStringParamName());

TEST(RemoteRules, RulesFetchedOnceStillApplyWhenALaterFetchFails) {
    // One run for all the servers, so its home folder carries the fetched rules over to the later
    // starts.
    ServicesRun run;
    for (const Answer& answer : {Answer{200, kOwnRules}, Answer{503}, Answer{200, "rubbish"}}) {
        const Server server(answer);
        run.settings = server.Settings();
        run.Start();
        run.ReachDashboard();
        EXPECT_TRUE(HasServersRules()) << answer.status << answer.body;
        // The built-in rules have a rewarded unit and the server's have none. An empty list means
        // that the served record has replaced the built-in one entirely.
        EXPECT_THAT(SkyraManager::Instance->Skyra_admixAd.RewardAd_Unit, IsEmpty()) << "records are not merged";
    }

    const Server server({503});
    run.settings = server.Settings();
    // Cuts the stored copy off in the middle of a key. With the server failing as well, only the
    // built-in rules are left.
    run.home.Write("remote-config.json", "{\"Ad_Un");
    run.Start();
    run.ReachDashboard();
    EXPECT_TRUE(HasBuiltInRules());
}

TEST(RemoteRules, AnOptionalUpdateCanBeClosed) {
    // This record is served as a text.
    const Server server({200, R"({"App_Update": "{\"update_version\": \"99.0\"}"})"});
    ServicesRun run;
    run.settings = server.Settings();
    run.Start();
    run.Tap("Update Now");
    // Following the link does not dismiss the notice, so the game has not launched yet.
    EXPECT_THAT(TheDevice().openedLinks, ElementsAre(StaticData::URL_Playstore()));
    EXPECT_EQ(Launches(), 0);

    run.Tap("UpdateClose");
    run.ReachDashboard();
    EXPECT_EQ(Launches(), 1);
}

TEST(RemoteRules, AForcedUpdateBlocks) {
    // Either field alone is enough to force the update: the flag, or a minimum version above the
    // one running.
    for (const char* force : {R"("force_update": true)", R"("minimum_supported_version": "98")"}) {
        const Server server({200, fmt::format(R"({{"App_Update": {{"update_version": "99.0", {}}}}})", force)});
        ServicesRun run;
        run.settings = server.Settings();
        run.Start();
        run.WaitToTap("Update Now");
        // The back key must not get past the notice either, and the wait shows that nothing
        // launches behind it.
        run->Back();
        run->Wait(5);
        EXPECT_FALSE(playtest::CanTap("UpdateClose")) << force;
        EXPECT_TRUE(playtest::CanTap("Update Now")) << force;
        EXPECT_EQ(Launches(), 0) << force;
    }
}

TEST(Http, FramesGoOnWhileARequestHangsAndLettingGoCancelsIt) {
    const Server server(kNever, {200, "hello"});
    Engine engine;
    // The callback reports no network, yet both requests go through, because this machine's own
    // address is exempt.
    Http& http = engine.Provide<Http>(std::make_shared<CurlHttp>([] { return false; }));
    // With an hour's timeout, the request cannot end by itself while the test runs.
    auto hanging = http.Send({.url = server.Url("/rules"), .timeoutSeconds = 3600});
    const auto quick = http.Send({.url = server.Url("/probe")});
    while (!quick->isDone) RunFrames(1);
    EXPECT_EQ(quick->body, "hello");
    EXPECT_FALSE(hanging->isDone);

    // Dropping the last reference cancels the request. Otherwise the wait below would last until
    // the timeout.
    hanging.reset();
    http.WaitUntilIdle();
}

TEST(Http, RefusesOtherHostsWithoutANetworkAndAnythingButTheWeb) {
    const TemporaryFolder folder;
    Engine engine;
    Http& http = engine.Provide<Http>(std::make_shared<CurlHttp>([] { return false; }));
    // What stands before the @ is a user name, so the host is the invalid one and the exemption
    // for the local machine must not apply.
    const auto outside = http.Send({.url = "http://127.0.0.1@host.invalid/"});
    // The file exists and could be read, so the failure shows that the scheme itself is refused.
    const auto file = http.Send({.url = "file://localhost" + folder.Write("secret", "text")});
    http.WaitUntilIdle();
    // Finished requests are looked at after one more frame.
    RunFrames(1);
    EXPECT_EQ(outside->networkError, "no network");
    EXPECT_TRUE(file->isDone);
    EXPECT_FALSE(file->Succeeded());
}

} // namespace
} // namespace testing
