#pragma once

#include "foundation/persistence/IPlayerPrefs.h"

#include <string_view>

namespace VLM::Pelmo {

/// A store that works through another, which must outlive it.
class AbstractPelmoDecorator : public IPlayerPrefs {
protected:
    explicit AbstractPelmoDecorator(IPlayerPrefs& input) : input(input) {}

    IPlayerPrefs& input;
};

/// Stores each key as its hash and each value as cipher text, beside the plain entries of the decorated store. That
/// keeps a player from editing a value by hand; it is no secret from one who reads the configuration.
/// A value that does not decrypt is logged, and reads as the default.
class CryptoDecorator final : public AbstractPelmoDecorator {
public:
    /// With the configured password, and the character scramble on.
    explicit CryptoDecorator(IPlayerPrefs& input);
    CryptoDecorator(IPlayerPrefs& input, std::string key, bool useXor);

    /// The SHA-1 digest as Base64: 28 characters.
    static std::string Sha1Hash(std::string_view text);

    bool HasKey(const std::string& clearKey) const override { return input.HasKey(cryptedKey(clearKey)); }
    void DeleteKey(const std::string& clearKey) override { input.DeleteKey(cryptedKey(clearKey)); }
    /// Deletes the plain entries too.
    void DeleteAll() override { input.DeleteAll(); }
    engine::Status Save() override { return input.Save(); }
    void SetString(const std::string& clearKey, const std::string& value) override;
    std::string GetString(const std::string& clearKey, const std::string& defaultValue) const override;

private:
    static std::string cryptedKey(const std::string& clearKey) { return Sha1Hash(clearKey); }
    std::string entryPassword(const std::string& storedKey) const { return Sha1Hash(storedKey + key); }

    /// The password of this view.
    std::string key;
    bool useXor;
};

} // namespace VLM::Pelmo
