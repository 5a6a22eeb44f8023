/*
 * Lists the game's pages in the order their settings are processed, and has the shared bundle
 * reloaded and reapplied when LoadSettingsAtStart starts.
 */
#include "foundation/settings/KLT4SettingsBundle.h"

#include "foundation/settings/Categories.h"

CategoryList KLT4SettingsBundle::createSettingCategories() const
{
    return {std::make_shared<KLT4GraphicsCategory>(), std::make_shared<AudioSettingsCategory>(),
            std::make_shared<KLT4GameSettings>(), std::make_shared<KLT4ControlSettingsCategory>()};
}

void LoadSettingsAtStart::OnStart()
{
    SettingsPersistency().LoadSettings(KLT4SettingsBundleFactory::Instance().BundleInstance());
}
