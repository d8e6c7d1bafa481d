/*
 * Prepares text for use in an address, and tells by its beginning and its characters whether an
 * address may be opened.
 */
#include "platform/device/Links.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace platform {

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view kPlainMarks = "-._~";
    std::string encoded;
    for (const char letter : text) {
        // The sign has to go before the byte is classified or printed: "é" in UTF-8 becomes
        // %C3%A9.
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = (isascii(byte) && std::isalnum(byte)) || kPlainMarks.find(letter) != kPlainMarks.npos;
        encoded += isPlain ? std::string{letter} : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

bool IsWebOrMailLink(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); }))
        return false;
    return address.starts_with("http://") || address.starts_with("https://") || address.starts_with("mailto:");
}

} // namespace platform
