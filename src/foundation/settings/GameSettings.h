#pragma once

#include "foundation/settings/Setting.h"

class MasterVolumeSetting final : public FloatBasedSetting {
public:
    MasterVolumeSetting() : FloatBasedSetting(0, 1) {}

    std::string ID() const override { return "master_volume"; }
    void Apply() override;
};

/// How many visitors the park may hold, and how much path-finding they get.
class CrowdSimulationSetting final : public LevelBasedSetting {
public:
    std::string ID() const override { return "visitor_crowd"; }
    std::vector<std::string> AvailableLevels() const override { return {"Low", "Mid", "High", "Ultra"}; }
    int DefaultSelectedLevel() const override { return 1; }
    void Apply() override;

    /// Hands the navigation system the values of the level that was applied last, or modest ones before that.
    static void ForceNavMeshSettings();
};

class LanguageSetting final : public LevelBasedSetting {
public:
    std::string ID() const override { return "language"; }
    std::vector<std::string> AvailableLevels() const override;
    /// The current language, which at a first start is the device's.
    int DefaultSelectedLevel() const override;
    void Apply() override;
};
