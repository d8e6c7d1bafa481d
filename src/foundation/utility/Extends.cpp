/*
 * Helpers for showing durations, reading numbers out of text and URLs, reducing text to single
 * bytes, and encrypting strings to Base64 and back. They keep no state of their own; the cipher
 * key is fetched from Settings at each use.
 */
#include "foundation/utility/Extends.h"

#include <fmt/core.h>

#include "foundation/data/Settings.h"
#include "foundation/utility/LogData.h"
#include "foundation/utility/ParseNumber.h"
#include "platform/crypto/Crypto.h"

namespace TavroZumbit {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

constexpr size_t kUrlNumberLength = 2;
constexpr int kNoUrlNumber = 1000;

// UTF-8 continuation bytes have the top bits 10.
bool ContinuesUtf8Character(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds: "01:02:03:04", or "1d 2h" when fixed.
// Without the day, 7384 gives "2h 3m", or "02h : 03m" in the ad format.
std::string Extends::FormatTimeDay(int totalRemainingSeconds, bool isFixedTime, bool isAdFormatTime) {
    const int days = totalRemainingSeconds / kDay;
    const int hours = totalRemainingSeconds % kDay / kHour;
    const int minutes = totalRemainingSeconds % kHour / kMinute;
    const int seconds = totalRemainingSeconds % kMinute;

    if (!isFixedTime) return fmt::format("{:02}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (isAdFormatTime) {
        return hours > 0 ? fmt::format("{:02}h : {:02}m", hours, minutes)
                         : fmt::format("{:02}m : {:02}s", minutes, seconds);
    }
    return hours > 0 ? fmt::format("{}h {}m", hours, minutes) : fmt::format("{}m {}s", minutes, seconds);
}

std::string Extends::FormatTime(int totalRemainingSeconds, bool isFixedTime) {
    const int hours = totalRemainingSeconds / kHour;
    const int minutes = totalRemainingSeconds % kHour / kMinute;
    const int seconds = totalRemainingSeconds % kMinute;

    if (!isFixedTime) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // Only the largest unit is shown and the rest is dropped: 7199 seconds give "1h".
    if (hours > 0) return fmt::format("{}h", hours);
    return minutes > 0 ? fmt::format("{}m", minutes) : fmt::format("{}s", seconds);
}

int64_t Extends::LongConversion(std::string_view keys) {
    std::string text(keys);
    // A comma counts as a decimal point, not as a thousands separator.
    std::ranges::replace(text, ',', '.');
    return ParseNumber<int64_t>(text).value_or(0);
}

std::vector<uint8_t> Extends::SelectBytes(std::string_view str) {
    std::vector<uint8_t> bytes;
    for (const uint8_t byte : str) {
        // Gives one byte per character: the two bytes of "é" become a single '?'.
        if (!ContinuesUtf8Character(byte)) bytes.push_back(isascii(byte) ? byte : '?');
    }
    return bytes;
}

std::optional<std::string> Extends::RemoveCharacters(std::string_view e) {
    const std::string_view text = Trimmed(e, remove_special_characters());
    // "{}" gives no value, which differs from text that ends up empty.
    if (text == "{}") return std::nullopt;
    return std::string(text);
}

int Extends::ExtractNumberFromURL(std::string_view url) {
    if (url.empty()) {
        LogData::Log("Profile URL is NULL & VOID!");
        return kNoUrlNumber;
    }
    const size_t slash = url.rfind('/');
    if (slash == url.npos) return 0;

    // Takes at most two characters after the last slash: "a/123" gives 12, while "a/7" is too
    // short and gives 1000. The dot test rejects "7." from a name such as "7.png".
    const std::string_view digits = url.substr(slash + 1, kUrlNumberLength);
    const bool isWhole = digits.size() == kUrlNumberLength && digits.find('.') == digits.npos;
    const std::optional<int> number = isWhole ? ParseNumber<int>(digits) : std::nullopt;
    LogData::Log(number ? fmt::format("Parsed number: {}", *number) : fmt::format("\"{}\" is not a number", digits));
    return number.value_or(kNoUrlNumber);
}

const std::string& Extends::ENC_KEYS() {
    return Use<Settings>().CipherKey;
}

std::string Extends::Encrypt(std::string_view plainText) {
    if (plainText.empty()) Fail("Encrypt: \"plainText\" is empty");
    // Decrypt must use the same key and IV, so changing either makes text encrypted earlier
    // unreadable.
    return ToBase64(AesEncrypt(plainText, ENC_KEYS(), {ENC_IV, sizeof ENC_IV}));
}

std::string Extends::Decrypt(std::string_view plainText) {
    const std::string cipherText = FromBase64(plainText);
    if (cipherText.empty()) Fail("Decrypt: \"cipherText\" is empty");
    return AesDecrypt(cipherText, ENC_KEYS(), {ENC_IV, sizeof ENC_IV});
}

} // namespace TavroZumbit
