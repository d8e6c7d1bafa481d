#pragma once

#include <string>

namespace TavroZumbit {

/// The settings of the build, from data/settings.json. The run's are `Use<Settings>()`.
struct Settings {
    std::string URL_PrivacyPolicy;
    std::string URL_TC;
    std::string URL_Playstore;
    std::string Mail;
    std::string CipherKey; ///< Exactly 32 ASCII characters.

    std::string probe_url;         ///< Answers a HEAD request when the internet is there.
    std::string remote_config_url; ///< Serves the ad and update rules; without one, the built-in rules hold.
    std::string app_open_ad_unit;
    std::string interstitial_ad_unit;
    std::string rewarded_ad_unit;
    std::string banner_ad_unit;
};

/// Reads `file`, then the members that `overridesFile` has, if one is named. Bad settings are a Failure.
Settings LoadSettings(const std::string& file, const std::string& overridesFile = {});

} // namespace TavroZumbit
