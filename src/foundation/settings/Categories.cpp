/*
 * Builds the setting objects behind the settings pages. AbstractSettingsCategory::Settings() calls
 * generateSettings() while its cached list is empty and then hands out the same objects, so values
 * survive between calls. The order of a list is the order in which its settings are loaded,
 * applied and saved.
 */
#include "foundation/settings/Categories.h"

#include "foundation/settings/ControlSettings.h"
#include "foundation/settings/FPSCounterSetting.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/ProfileSettings.h"
#include "foundation/settings/RenderQualitySettings.h"
#include "foundation/settings/ScreenSettings.h"

SettingList GraphicSettingsCategory::generateSettings() const
{
    return listOf<ResolutionSetting, FullscreenSetting>();
}

SettingList KLT4GraphicsCategory::generateSettings() const
{
    // The base settings go first, so ResolutionSetting precedes ResolutionSettingMobile. Both
    // write "setting_resolution", and the later write is the one that stays.
    SettingList all = GraphicSettingsCategory::generateSettings();
    const SettingList own = listOf<ResolutionSettingMobile, ShadowSettings, TextureQualitySettings,
                                   AnisotropicFilteringSetting, ObjectDetailSetting, ProfileAmbientOcclusionSetting,
                                   ProfileBloomSetting, ProfileAntiAliasingSetting, FPSCounterSetting>();
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

SettingList AudioSettingsCategory::generateSettings() const
{
    return listOf<MasterVolumeSetting>();
}

SettingList KLT4GameSettings::generateSettings() const
{
    return listOf<CrowdSimulationSetting, LanguageSetting>();
}

SettingList ControlSettingsCategory::generateSettings() const
{
    return listOf<MouseInvertSetting>();
}

SettingList KLT4ControlSettingsCategory::generateSettings() const
{
    return listOf<ZoomInvertSetting, ZoomSpeedSetting>();
}
