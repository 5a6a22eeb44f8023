#pragma once

#include "foundation/settings/SettingsBundleFactory.h"

/// The game's settings.
class KLT4SettingsBundle final : public AppSettingsBundle {
protected:
    CategoryList createSettingCategories() const override;
};

class KLT4SettingsBundleFactory final
    : public GenericAppSettingsBundleFactory<KLT4SettingsBundle, KLT4SettingsBundleFactory> {};

/// Loads and applies the game's settings again as it starts, so that they reach the objects of its scene.
class LoadSettingsAtStart : public engine::Component {
protected:
    void OnStart() override;
};
