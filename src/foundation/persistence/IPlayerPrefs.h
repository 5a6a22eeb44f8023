#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>

namespace VLM::Pelmo {

/// Values by key. Changes stay in memory until Save. A getter gives its default for a key that is absent, and for a
/// value that cannot be read as its type.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    /// Fails only when the values reached no file at all. SaveFactory::Save is this with the failure logged.
    virtual engine::Status Save() = 0;

    /// Numbers are kept as their text, a float with seven significant digits.
    void SetInt(const std::string& key, int32_t value);
    void SetLong(const std::string& key, int64_t value);
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    void SetFloat(const std::string& key, float value);

    int32_t GetInt(const std::string& key, int32_t defaultValue) const;
    int64_t GetLong(const std::string& key, int64_t defaultValue) const;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    float GetFloat(const std::string& key, float defaultValue) const;
};

} // namespace VLM::Pelmo
