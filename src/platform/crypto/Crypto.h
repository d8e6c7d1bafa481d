#pragma once
// The cipher and its encoding, over byte strings. Input that cannot be used is a Failure.

#include <string>
#include <string_view>

namespace platform {

constexpr size_t kAesKeyBytes = 32;
constexpr size_t kAesBlockBytes = 16;

/// AES-256 in CBC mode with PKCS#7 padding. `iv` is one block.
std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

} // namespace platform
