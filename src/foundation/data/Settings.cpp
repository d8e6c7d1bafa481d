/*
 * Loads the build's settings from one JSON file and lays an optional second file over them,
 * checking the cipher key after each.
 */
#include "foundation/data/Settings.h"

#include <algorithm>

#include "foundation/Game.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/RecordJson.h"

namespace TavroZumbit {

BOOST_DESCRIBE_STRUCT(Settings, (),
                      (URL_PrivacyPolicy, URL_TC, URL_Playstore, Mail, CipherKey, probe_url, remote_config_url,
                       app_open_ad_unit, interstitial_ad_unit, rewarded_ad_unit, banner_ad_unit))

namespace {

void ReadOver(Settings& settings, const std::string& path) {
    const JsonFile file(path);
    ReadJson(file.Root(), settings, StrictJson{});

    // The first file needs a valid key of its own, even if the overrides bring another. In ASCII a
    // character is one byte, so size() counts both.
    const bool isAscii = std::ranges::all_of(settings.CipherKey, isascii);
    (file.Root().Place() / "CipherKey")
        .Require(isAscii && settings.CipherKey.size() == kAesKeyBytes, "must be exactly 32 ASCII characters");
}

} // namespace

Settings LoadSettings(const std::string& file, const std::string& overridesFile) {
    Settings settings;
    ReadOver(settings, file);
    if (!overridesFile.empty()) ReadOver(settings, overridesFile);
    return settings;
}

} // namespace TavroZumbit
