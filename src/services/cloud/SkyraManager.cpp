/*
 * Brings up the cloud services in a chain of callbacks: connection check, dependency check,
 * defaults, fetch, then reading the records. A step that cannot go on jumps to UpdateDataToClass,
 * so the game starts with the records it already has. Two one-time flags guard the chain:
 * isSkyraInitialized for reading the remote records, and hasHandedOver for the start-up itself.
 * The version comparison at the end stands apart and uses no state.
 */
#include "services/cloud/SkyraManager.h"

#include <fmt/format.h>

#include "foundation/objects/Singleton.h"
#include "foundation/utility/LogData.h"
#include "platform/cloud/Reports.h"
#include "platform/device/Device.h"
#include "platform/storage/RecordJson.h"
#include "screens/startup/SplashScreenManager.h"
#include "screens/startup/VersionUpdateManager.h"
#include "services/ads/AdmixAds.h"
#include "services/connectivity/InternetConnectivity.h"

namespace TavroZumbit {
namespace {

constexpr const char* kAdUnitsKey = "Ad_Units";
constexpr const char* kAppUpdateKey = "App_Update";

/// A text that is not a `Record` leaves the one that is there.
template <class Record>
void Replace(Record& record, const RemoteConfig& remote, const char* key) {
    // The text is parsed into a separate value first, so a failed parse cannot leave the record
    // half replaced.
    if (auto read = FromJsonText<Record>(remote.Text(key))) record = std::move(*read);
}

std::string InMB(int64_t bytes) {
    return fmt::format("{:.2f} MB", float(bytes) / float(kBytesPerMB));
}

/// Takes the first part off `version` and gives its number as digits without leading zeros, which cannot overflow.
std::string_view TakeNumber(std::string_view& version) {
    // For "02b.7" the leading digits are "02", which become "2", and "7" is left for the next
    // call. A part of "0" or one without leading digits gives an empty text, which stands for 0.
    std::string_view digits = version.substr(0, version.find_first_not_of("0123456789"));
    while (digits.starts_with('0')) digits.remove_prefix(1);
    const size_t dot = version.find('.');
    version.remove_prefix(dot == version.npos ? version.size() : dot + 1);
    return digits;
}

} // namespace

void SkyraManager::OnCreate() {
    ClaimInstance(Instance, *this);
}

void SkyraManager::OnFirstFrame() {
    // The callback is set before the check starts, so that the answer finds its receiver.
    InternetConnectivity::Instance->OnInternetCheckCompleted = [this](bool is) { OnInternetCheckCompleted(is); };
    CheckInternetBeforeSkyra();
}

void SkyraManager::CheckInternetBeforeSkyra() {
    InternetConnectivity& connectivity = *InternetConnectivity::Instance;
    connectivity.StartRoutine(connectivity.CheckInternet_Ping());
}

void SkyraManager::OnInternetCheckCompleted(bool isConnected) {
    if (isConnected) {
        InitializeSkyra();
    } else {
        UpdateDataToClass();
    }
}

void SkyraManager::InitializeSkyra() {
    Use<CloudServices>().CheckDependencies([this](DependencyStatus status) { OnDependenciesChecked(status); });
}

void SkyraManager::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        LogData::LogError(fmt::format("Could not resolve all Skyra dependencies: {0}", EnumName(status)));
        return UpdateDataToClass();
    }
    skyraApp = Use<CloudServices>().DefaultApp();
    SetDefault_Then_FetchData();
    SkyraPush();
    if (GetApiLevel() > kLastLevelWithoutPermission) askRequst();
}

void SkyraManager::SetDefault_Then_FetchData() {
    const auto fetch = [this] { Use<RemoteConfig>().Fetch([this](FetchTask task) { FetchComplete(task); }); };
    // The built-in records serve as the defaults, written as JSON under the same keys that SetData
    // reads. The fetch is handed over as the follow-up and not started alongside.
    Use<RemoteConfig>().SetDefaults(
        {{kAdUnitsKey, ToJsonText(Skyra_admixAd)}, {kAppUpdateKey, ToJsonText(Skyra_AppUpdate)}}, fetch);
}

void SkyraManager::FetchComplete(FetchTask fetchTask) {
    RemoteConfig& remote = Use<RemoteConfig>();
    // A faulted task counts as a failure whatever the last recorded status says.
    const FetchStatus status = fetchTask == FetchTask::Faulted ? FetchStatus::Failure : remote.LastFetchStatus();
    // Fetched values take effect only once activated, so reading waits for that callback.
    if (status == FetchStatus::Success) return remote.Activate([this] { ReadRemoteRecords(); });
    // A failed fetch still reads the config, which can answer with the defaults or with values
    // activated earlier.
    if (status == FetchStatus::Failure) return ReadRemoteRecords();
    if (status == FetchStatus::Pending) LogData::Log("Latest fetch is still pending.");
    UpdateDataToClass();
}

void SkyraManager::ReadRemoteRecords() {
    if (!std::exchange(isSkyraInitialized, true)) SetData(Use<RemoteConfig>());
}

void SkyraManager::SetData(const RemoteConfig& remote) {
    Replace(Skyra_admixAd, remote, kAdUnitsKey);
    Replace(Skyra_AppUpdate, remote, kAppUpdateKey);
    // Comes after both replacements, because it starts the version check and the ads, which should
    // meet the new records.
    UpdateDataToClass();
    Wrexlog_Custom_Event();
}

void SkyraManager::UpdateDataToClass() {
    // Several paths lead here and the first one wins. If an offline start is followed by a
    // successful fetch, the records are still replaced but the start-up is not repeated.
    if (std::exchange(hasHandedOver, true)) return;
    // The version check takes precedence; the splash screen is told to load from here only when
    // there is no VersionUpdateManager.
    if (VersionUpdateManager::Instance) {
        VersionUpdateManager::Instance->checkVersion();
    } else if (SplashScreenManager::Instance) {
        SplashScreenManager::Instance->StartLoading();
    }
    AdmixAds::instance->InitializeAdFun();
}

void SkyraManager::Wrexlog_Custom_Event() {
    CrashReports& reports = Use<CrashReports>();
    const MemoryUse memory = Use<Device>().Memory();
    reports.SetCustomKey("Internet On", InternetConnectivity::Instance->CheckInternet() ? "True" : "False");
    reports.SetCustomKey("Vexa Used Memory", InMB(memory.heap));
    reports.SetCustomKey("Total Reserved Memory", InMB(memory.reserved));
    reports.SetCustomKey("Total Allocated Memory", InMB(memory.allocated));
    reports.SetCustomKey("Total Unused Reserved Memory", InMB(memory.Unused()));
}

bool SkyraManager::IsVersionLessThan(std::string_view version1, std::string_view version2) {
    // Runs until both texts are used up, so a missing part counts as 0: "1.2" and "1.2.0" are
    // equal, and neither is less.
    while (!version1.empty() || !version2.empty()) {
        const std::string_view first = TakeNumber(version1);
        const std::string_view second = TakeNumber(version2);
        // Without leading zeros the longer number is the larger, and equal lengths compare as
        // text. For "1.9" and "1.10" the first parts match, then "9" is shorter than "10", so the
        // result is true.
        if (first != second) return std::pair(first.size(), first) < std::pair(second.size(), second);
    }
    return false;
}

} // namespace TavroZumbit
