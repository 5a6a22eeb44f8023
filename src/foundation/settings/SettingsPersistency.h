#pragma once

#include "foundation/settings/SettingsBundle.h"

class ISettingsPersistency {
public:
    virtual ~ISettingsPersistency() = default;

    virtual void SaveSettings(const ISettingsBundle& bundle) = 0;
    virtual void LoadSettings(ISettingsBundle& bundle) = 0;
};

/// Keeps each setting in the preferences under "setting_" + its ID. Of two settings with one ID, the later is stored.
class SettingsPersistency final : public ISettingsPersistency {
public:
    /// Also writes the preferences to the disk.
    void SaveSettings(const ISettingsBundle& bundle) override;
    /// Gives every setting its stored value or its default, and then applies them all.
    void LoadSettings(ISettingsBundle& bundle) override;
};

namespace SettingsApplier {

void ApplyBundleSettings(const ISettingsBundle& bundle);

} // namespace SettingsApplier
