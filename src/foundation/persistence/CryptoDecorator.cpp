/*
 * Encrypts values on their way into the decorated store and decrypts them on the way out. The hash
 * of the clear key names the entry, and both its password and its scramble derive from that hash.
 * SetString scrambles and then encrypts, GetString goes the opposite way, so both need the same
 * password and the same useXor.
 */
#include "foundation/persistence/CryptoDecorator.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "foundation/persistence/Encodings.h"
#include "foundation/persistence/Helper.h"

#include <openssl/sha.h>

#include <numeric>

namespace VLM::Pelmo {
namespace {

/// Mixes each code unit with two numbers that come from the entry's stored key.
class Scramble {
public:
    // The key must not be empty. Its first character counts twice: "AB" gives the mask 65 + 65 +
    // 66 = 196 and the offset 196 & 392 = 128.
    explicit Scramble(const std::string& storedKey)
        : mask(std::accumulate(storedKey.begin(), storedKey.end(), int{storedKey.front()})), offset(mask & mask << 1)
    {
    }

    void Apply(std::u16string& text) const
    {
        for (char16_t& unit : text)
            unit = static_cast<char16_t>((unit + offset) ^ mask);
    }

    void Undo(std::u16string& text) const
    {
        // Reverses the steps of Apply in the opposite order. With mask 196 and offset 128, 65
        // became 193 ^ 196 = 5, and 5 ^ 196 = 193 less 128 is 65 again. Sums beyond 16 bits wrap
        // in both directions.
        for (char16_t& unit : text)
            unit = static_cast<char16_t>((unit ^ mask) - offset);
    }

private:
    int mask;
    int offset;
};

} // namespace

CryptoDecorator::CryptoDecorator(IPlayerPrefs& input) : CryptoDecorator(input, SaveSecrets::Configured().password, true)
{
}

CryptoDecorator::CryptoDecorator(IPlayerPrefs& input, std::string key, bool useXor)
    : AbstractPelmoDecorator(input), key(std::move(key)), useXor(useXor)
{
}

std::string CryptoDecorator::Sha1Hash(std::string_view text)
{
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    return ToBase64(digest);
}

void CryptoDecorator::SetString(const std::string& clearKey, const std::string& value)
{
    const std::string storedKey = cryptedKey(clearKey);
    std::u16string units = ToUtf16(value);
    if (useXor)
        Scramble(storedKey).Apply(units);
    input.SetString(storedKey, engine::Use<Helper>().EncryptString(units, entryPassword(storedKey)));
}

std::string CryptoDecorator::GetString(const std::string& clearKey, const std::string& defaultValue) const
{
    const std::string storedKey = cryptedKey(clearKey);
    // An absent key leaves here, so that it is not logged as unreadable.
    if (!input.HasKey(storedKey))
        return defaultValue;

    auto units = engine::Use<Helper>().DecryptString(input.GetString(storedKey, ""), entryPassword(storedKey));
    if (!units) {
        engine::Log::Error("The saved value of {} is unreadable: {}", clearKey, units.Message());
        return defaultValue;
    }
    if (useXor)
        Scramble(storedKey).Undo(*units);
    return FromUtf16(*units);
}

} // namespace VLM::Pelmo
