#pragma once

#include "engine/content/Authored.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace VLM::Pelmo {

/// The section `save` of the configuration. With other values, what players have saved can no longer be decrypted.
struct SaveSecrets {
    static void Describe(engine::Fields<SaveSecrets>& fields);
    static SaveSecrets Configured();

    std::string password;
    std::string salt;
};

/// The save's cipher: AES-256 in CBC mode over little-endian 16-bit units, with key and initialisation vector derived
/// from a password by PBKDF2. The one in `engine::Use<Helper>()` takes its salt from the configuration.
class Helper {
public:
    Helper();
    explicit Helper(std::string salt) : salt(std::move(salt)) {}

    /// The cipher text as Base64.
    std::string EncryptString(std::u16string_view text, const std::string& password);
    /// Fails for damaged text, and nearly always for a wrong password.
    engine::Result<std::u16string> DecryptString(std::string_view text, const std::string& password);

private:
    /// The key, followed by the initialisation vector.
    using Rijndael = std::array<unsigned char, 48>;

    const Rijndael& getRijndaelForKey(const std::string& password);

    std::string salt;
    /// Deriving a key is slow on purpose, so each is kept.
    std::unordered_map<std::string, Rijndael> rijndaelDict;
};

} // namespace VLM::Pelmo
