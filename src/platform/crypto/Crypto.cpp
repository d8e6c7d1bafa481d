/*
 * Runs AES in both directions through one OpenSSL routine, and turns bytes into Base64 and back.
 * Each conversion sizes its buffer for the longest possible result, lets OpenSSL fill it and cuts
 * it to the length reported. A step that OpenSSL refuses ends in Fail.
 */
#include "platform/crypto/Crypto.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/core/Failure.h"

namespace platform {
namespace {

// The numbers go straight to EVP_CipherInit_ex, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (key.size() != kAesKeyBytes) Fail(fmt::format("\"Key\" must be {} bytes", kAesKeyBytes));
    if (iv.size() != kAesBlockBytes) Fail(fmt::format("\"IV\" must be {} bytes", kAesBlockBytes));

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting, so 16 bytes of input give 32 of output.
    std::string output(input.size() + kAesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The order matters: the final step writes behind the `body` bytes that the update reported,
    // and when decrypting it also checks the padding.
    const bool done = cipher &&
                      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), int(direction)) &&
                      EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), int(input.size())) &&
                      EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail);
    if (!done) Fail("the cipher failed: the text is damaged, or the key is not its own");
    output.resize(size_t(body) + size_t(tail));
    return output;
}

} // namespace

std::string AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

std::string AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and EVP_EncodeBlock adds a null that its result leaves
    // out: 4 bytes need 8 + 1.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(Out(text), In(bytes), int(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> decoder(EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(decoder.get());
    // The update gives 0 when it has met the end of the data, which is a success too; only a
    // negative result is an error.
    const bool done = EVP_DecodeUpdate(decoder.get(), Out(bytes), &body, In(text), int(text.size())) >= 0 &&
                      EVP_DecodeFinal(decoder.get(), Out(bytes) + body, &tail) > 0;
    if (!done) Fail("the text is not Base64");
    bytes.resize(size_t(body) + size_t(tail));
    return bytes;
}

} // namespace platform
