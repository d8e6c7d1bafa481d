/*
 * Stands in for the network, the cloud, the device, Android, permissions and ads, so that a test
 * decides how each of them answers. Public fields set the answers or record the requests. Most
 * completions go through the Dispatcher and so arrive after the call has returned, as they would
 * from a real service, which means that an Engine with a Dispatcher must be there. Several read
 * their field only on delivery, so a value changed in between still counts.
 */
#pragma once
// Outside services that do as a test tells them.

#include <map>

#include "platform/ads/AdService.h"
#include "platform/cloud/CloudServices.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Permissions.h"
#include "platform/net/Http.h"

namespace testing {

using namespace platform;

// Every request is finished when Send returns, with status 200 and no body, so there is nothing to
// wait for.
struct AnsweringHttp final : Http {
    std::shared_ptr<const HttpResponse> Send(const HttpRequest&) override {
        return std::make_shared<HttpResponse>(HttpResponse{.isDone = true, .status = 200});
    }
    void WaitUntilIdle() override {}
};

struct FakeCloud final : CloudServices {
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        // Captures the object and not the status, so the fake must still exist when the callback
        // runs.
        Use<Dispatcher>().Post([this, done] { done(status); });
    }
    CloudApp DefaultApp() const override { return {}; }

    DependencyStatus status = DependencyStatus::Available;
};

/// Reports the end of each fetch twice, as a careless service might.
struct FakeRemoteConfig final : RemoteConfig {
    // The defaults are dropped: Text knows only activated values and answers an unknown key with
    // an empty string.
    void SetDefaults(Values, platform::Action done) override { Use<Dispatcher>().Post(done); }
    void Fetch(std::function<void(FetchTask)> done) override {
        for (int i = 0; i < 2; ++i) Use<Dispatcher>().Post([this, done] { done(task); });
    }
    FetchStatus LastFetchStatus() const override { return status; }
    void Activate(platform::Action done) override {
        // Replaces the active set whole. Fetched values stay invisible to Text until this is
        // called, and keys missing from the new set disappear.
        active = fetched;
        Use<Dispatcher>().Post(done);
    }
    std::string Text(const std::string& key) const override { return active.contains(key) ? active.at(key) : ""; }

    FetchTask task = FetchTask::Completed;
    FetchStatus status = FetchStatus::Success;
    Values fetched, active;
};

struct FakeDevice final : UnattendedDevice {
    FakeDevice() : UnattendedDevice("1.9.0") {}

    OperatingSystem System() const override { return system; }
    MemoryUse Memory() const override { return memory; }
    int64_t SystemMemoryMB() const override { return 1000; }
    int64_t FreeStorageBytes() const override { return freeMB * kBytesPerMB; }

    OperatingSystem system = OperatingSystem::Desktop;
    MemoryUse memory;
    int64_t freeMB = 5000;
};

/// Every object of it is the same one, which answers by the member's name and notes what was asked.
struct FakeAndroid final : AndroidBridge, AndroidObject {
    AndroidHandle CurrentActivity() override { return Handle(); }
    AndroidHandle Class(std::string_view) override { return Handle(); }
    AndroidHandle New(std::string_view, const std::vector<AndroidValue>&) override { return Handle(); }
    // Methods and fields share one table and one log. Arguments are ignored, so a method gives the
    // same answer whatever it is passed.
    AndroidValue Invoke(std::string_view method, const std::vector<AndroidValue>&) override { return Read(method); }
    AndroidValue Read(std::string_view member) override {
        asked.emplace_back(member);
        const auto found = answers.find(asked.back());
        // A member without an answer yields the object itself, so a chain of calls can go on
        // through names that the test never mentions.
        return found != answers.end() ? found->second : Handle();
    }
    // The handle points at this object without owning it, so it does not keep the fake alive and
    // letting go of it deletes nothing.
    AndroidHandle Handle() { return {AndroidHandle(), this}; }

    std::map<std::string, AndroidValue> answers{{"cancelAll", {}}};
    std::vector<std::string> asked;
};

struct FakePermissions final : Permissions {
    bool IsGranted(const std::string&) const override { return isGranted; }
    // Refuses at once, before returning and even when `isGranted` is true; that flag only affects
    // IsGranted.
    void Request(const std::string& name, PermissionCallbacks callbacks) override {
        requests.push_back(name);
        callbacks.denied(name);
    }

    bool isGranted = false;
    std::vector<std::string> requests;
};

/// Shows nothing; the test raises its events.
struct FakeAd final : FullScreenAd {
    std::string ResponseInfo() const override { return {}; }
    void Destroy() override { isDestroyed = true; }
    // Showing uses an ad up for good. Being destroyed is only noted and does not count here.
    bool CanShow() const override { return !wasShown && !hasExpired; }
    void Show(platform::Action onReward) override {
        wasShown = true;
        // Kept and not called, so that the test can pay the reward late, twice or not at all.
        reward = onReward;
    }

    bool wasShown = false;
    bool hasExpired = false;
    bool isDestroyed = false;
    platform::Action reward;
};

struct FakeAds final : AdService {
    // Nothing delivers a null ad without an error text, an answer callers have to cope with as
    // well.
    enum class Fill { Ad, Error, Nothing };

    void Initialize(std::function<void(std::optional<AdapterStates>)> done) override {
        ++initializations;
        Use<Dispatcher>().Post([this, done] { done(states); });
    }
    void Load(AdFormat format, const std::string&, const AdRequest&, LoadCallback done) override {
        loads.push_back(format);
        // Only a successful load touches `latest`; after a failed one it still holds the previous
        // ad of that format.
        const auto ad = fill == Fill::Ad ? latest[format] = std::make_shared<FakeAd>() : nullptr;
        const auto error = fill == Fill::Error ? std::optional<std::string>("no fill") : std::nullopt;
        // Ad and error are captured by value, so changing `fill` later does not alter a load
        // already requested.
        Use<Dispatcher>().Post([=] { done(ad, error); });
    }
    std::shared_ptr<BannerView> CreateBanner(const std::string&, Vec2, BannerPlace) override {
        // Ends the test if the game asks for a banner by itself.
        Fail("no screen asks for a banner");
    }

    std::optional<AdapterStates> states = AdapterStates{};
    Fill fill = Fill::Ad;
    int initializations = 0;
    std::vector<AdFormat> loads;
    std::map<AdFormat, std::shared_ptr<FakeAd>> latest;
};

} // namespace testing
