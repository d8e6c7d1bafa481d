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
};

/// Reads `file`, then the members that `overridesFile` has, if one is named. Bad settings are a Failure.
Settings LoadSettings(const std::string& file, const std::string& overridesFile = {});

} // namespace TavroZumbit
