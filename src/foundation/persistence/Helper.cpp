/*
 * Turns UTF-16 text into the Base64 of its AES-256-CBC cipher text, and back. Both directions ask
 * a cache in the instance for the 48 bytes of key and vector that belong to the password, and a
 * first request derives them. They then share one cipher routine, which a flag switches between
 * encrypting and decrypting. The cache is keyed by password alone, so the salt must not change
 * once an entry exists.
 */
#include "foundation/persistence/Helper.h"

#include "engine/content/Config.h"
#include "engine/core/Services.h"
#include "foundation/persistence/Encodings.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

namespace VLM::Pelmo {
namespace {

constexpr int DerivationIterations = 1000;
// KeySize and BlockSize add up to the 48 bytes of Rijndael: bytes 0 to 31 are the key, 32 to 47
// the vector.
constexpr size_t KeySize = 32;
constexpr size_t BlockSize = 16;

enum class Direction { Decrypt, Encrypt };

std::optional<std::string> runCipher(Direction direction, const unsigned char* keyAndVector, std::string_view input)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of input become 32,
    // within the 36 reserved.
    std::string output(input.size() + BlockSize, '\0');
    auto* target = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so a null context is never used. When decrypting, the
    // final call also checks the padding, which is where a wrong password usually shows.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, keyAndVector, keyAndVector + KeySize,
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(cipher.get(), target, &body, reinterpret_cast<const unsigned char*>(input.data()),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), target + body, &tail))
        return std::nullopt;
    // For those 20 bytes, `body` is 16 and `tail` is 16, and the unused end is cut off.
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

} // namespace

void SaveSecrets::Describe(engine::Fields<SaveSecrets>& fields)
{
    fields.Required("password", &SaveSecrets::password);
    fields.Required("salt", &SaveSecrets::salt);
}

SaveSecrets SaveSecrets::Configured()
{
    return engine::Use<engine::Config>().Section<SaveSecrets>("save");
}

Helper::Helper() : Helper(SaveSecrets::Configured().salt) {}

std::string Helper::EncryptString(std::u16string_view text, const std::string& password)
{
    std::string bytes;
    // The low byte goes first whatever the platform's byte order: 0x20AC is stored as AC 20.
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    const auto encrypted = runCipher(Direction::Encrypt, getRijndaelForKey(password).data(), bytes);
    engine::Assert(encrypted.has_value(), "AES is not available");
    return ToBase64(*encrypted);
}

engine::Result<std::u16string> Helper::DecryptString(std::string_view text, const std::string& password)
{
    const engine::Result<std::string> encrypted = FromBase64(text);
    if (!encrypted)
        return encrypted.GetError();
    const auto bytes = runCipher(Direction::Decrypt, getRijndaelForKey(password).data(), *encrypted);
    // An odd number of bytes cannot be whole 16-bit units, and the loop below would read past the
    // end.
    if (!bytes || bytes->size() % 2 != 0)
        return engine::Fail("the cipher text is damaged, or the password is wrong");

    std::u16string units;
    // Where char is signed, the byte AC would widen to a negative number and overwrite the high
    // half. The mask prevents that, so AC 20 gives 0x20AC again.
    for (size_t i = 0; i < bytes->size(); i += 2)
        units += static_cast<char16_t>(((*bytes)[i] & 0xFF) | ((*bytes)[i + 1] & 0xFF) << 8);
    return units;
}

const Helper::Rijndael& Helper::getRijndaelForKey(const std::string& password)
{
    // Only a password that is new to the map gets derived. The returned reference survives later
    // insertions, because an unordered_map does not move its elements when it grows.
    const auto [entry, added] = rijndaelDict.try_emplace(password);
    Rijndael& derived = entry->second;
    if (added) {
        const int done = PKCS5_PBKDF2_HMAC_SHA1(
            password.data(), static_cast<int>(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
            static_cast<int>(salt.size()), DerivationIterations, static_cast<int>(derived.size()), derived.data());
        engine::Assert(done, "PBKDF2 is not available");
    }
    return derived;
}

} // namespace VLM::Pelmo
