/*
 * Moves setting values between a bundle and the preferences. Loading first fills in the values and
 * then applies them, while saving applies nothing. Both directions choose the storage type by the
 * setting's base class.
 */
#include "foundation/settings/SettingsPersistency.h"

#include "engine/core/Services.h"
#include "engine/storage/Preferences.h"

namespace {

std::string keyOf(const ISetting& setting)
{
    return "setting_" + setting.ID();
}

} // namespace

void SettingsPersistency::SaveSettings(const ISettingsBundle& bundle)
{
    auto& preferences = engine::Use<engine::Preferences>();
    bundle.ForEachSetting([&](const ISetting& setting) {
        // A setting derived from none of the three bases is passed over here and in
        // LoadSettings(), though it is still applied.
        if (const auto* flag = dynamic_cast<const BoolBasedSetting*>(&setting))
            preferences.SetInt(keyOf(setting), flag->Value);
        else if (const auto* number = dynamic_cast<const FloatBasedSetting*>(&setting))
            preferences.SetFloat(keyOf(setting), number->Value);
        else if (const auto* choice = dynamic_cast<const LevelBasedSetting*>(&setting))
            preferences.SetInt(keyOf(setting), choice->SelectedLevel);
    });
    preferences.Save();
}

void SettingsPersistency::LoadSettings(ISettingsBundle& bundle)
{
    const auto& preferences = engine::Use<engine::Preferences>();
    bundle.ForEachSetting([&](ISetting& setting) {
        // Flags are stored as integers, so a default of true is passed as 1 and any nonzero value
        // reads as true.
        if (auto* flag = dynamic_cast<BoolBasedSetting*>(&setting))
            flag->Value = preferences.GetInt(keyOf(setting), flag->Default()) != 0;
        else if (auto* number = dynamic_cast<FloatBasedSetting*>(&setting))
            number->Value = preferences.GetFloat(keyOf(setting), number->Default());
        else if (auto* choice = dynamic_cast<LevelBasedSetting*>(&setting))
            choice->SelectedLevel = preferences.GetInt(keyOf(setting), choice->DefaultSelectedLevel());
    });
    // A separate pass after the loop, so every value is in place before the first Apply() runs.
    SettingsApplier::ApplyBundleSettings(bundle);
}

void SettingsApplier::ApplyBundleSettings(const ISettingsBundle& bundle)
{
    bundle.ForEachSetting(&ISetting::Apply);
}
