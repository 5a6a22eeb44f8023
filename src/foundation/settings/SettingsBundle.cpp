/*
 * Creates categories and settings on first request and walks through them. ForEachSetting()
 * triggers both steps, so loading a new bundle also builds it.
 */
#include "foundation/settings/SettingsBundle.h"

#include "engine/core/Services.h"

void ISettingsBundle::ForEachSetting(const std::function<void(ISetting&)>& visit) const
{
    for (const auto& category : SettingCategories()) {
        for (const auto& setting : category->Settings())
            visit(*setting);
    }
}

const SettingList& AbstractSettingsCategory::Settings() const
{
    // Emptiness stands for "not made yet", so a category without settings would call
    // generateSettings() at each request.
    if (settings.empty())
        settings = generateSettings();
    return settings;
}

const CategoryList& AppSettingsBundle::SettingCategories() const
{
    if (categories.empty())
        categories = createSettingCategories();
    return categories;
}

GlobalSettingBundle& GlobalSettingBundle::Instance()
{
    return engine::Use<GlobalSettingBundle>();
}
