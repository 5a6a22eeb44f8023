/*
 * Builds the number methods on SetString and GetString, so an implementation has only text to
 * store. Setters format the number, and getters parse the text and fall back to the default when
 * that fails.
 */
#include "foundation/persistence/IPlayerPrefs.h"

#include "engine/storage/NumberText.h"

namespace VLM::Pelmo {

void IPlayerPrefs::SetInt(const std::string& key, int32_t value)
{
    // Widening to 64 bits loses nothing, so GetLong can read the value as well.
    SetLong(key, value);
}

void IPlayerPrefs::SetLong(const std::string& key, int64_t value)
{
    SetString(key, std::to_string(value));
}

void IPlayerPrefs::SetFloat(const std::string& key, float value)
{
    constexpr int SignificantDigits = 7;
    SetString(key, engine::NumberText(value, SignificantDigits));
}

int32_t IPlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) const
{
    return engine::ParseNumber<int32_t>(GetString(key, "")).value_or(defaultValue);
}

int64_t IPlayerPrefs::GetLong(const std::string& key, int64_t defaultValue) const
{
    return engine::ParseNumber<int64_t>(GetString(key, "")).value_or(defaultValue);
}

float IPlayerPrefs::GetFloat(const std::string& key, float defaultValue) const
{
    return engine::ParseNumber<float>(GetString(key, "")).value_or(defaultValue);
}

} // namespace VLM::Pelmo
