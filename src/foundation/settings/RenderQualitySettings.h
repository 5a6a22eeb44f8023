/*
 * Declares the rendering quality settings as named levels, plus one flag. SelectedLevel indexes
 * both AvailableLevels() and the tables behind Apply(), so a name added, removed or moved here
 * needs the same change there. Stored preferences hold the index as well, not the name.
 */
#pragma once

#include "foundation/settings/Setting.h"

/// The sun's shadows, and what every SettingBasedLight may cost.
class ShadowSettings final : public LevelBasedSetting {
public:
    std::string ID() const override { return "shadows"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High", "Ultra"}; }
    // Index 2 is "Mid"; the base default would start at "Ultra".
    int DefaultSelectedLevel() const override { return 2; }
    void Apply() override;
};

// Keeps the base default, the last level: size 3 - 1 = 2, "High", which drops no mip levels.
class TextureQualitySettings final : public LevelBasedSetting {
public:
    std::string ID() const override { return "texture_quality"; }
    std::vector<std::string> AvailableLevels() const override { return {"Low", "Mid", "High"}; }
    void Apply() override;
};

class AnisotropicFilteringSetting final : public LevelBasedSetting {
public:
    std::string ID() const override { return "anisotropic"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "High"}; }
    void Apply() override;
};

class ObjectDetailSetting final : public LevelBasedSetting {
public:
    std::string ID() const override { return "object_detail"; }
    std::vector<std::string> AvailableLevels() const override { return {"Low", "Mid", "High"}; }
    void Apply() override;
};

// Takes its default from BoolBasedSetting, so it is on until a stored value says otherwise.
class SoftShadersSetting final : public BoolBasedSetting {
public:
    std::string ID() const override { return "softshaders"; }
    void Apply() override;
};

/// Switches and scales every SettingBasedReflectionProbe.
class ReflectionProbeSettings final : public LevelBasedSetting {
public:
    std::string ID() const override { return "reflectionprobe"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High"}; }
    // Index 2 is "Mid", which halves the authored resolution and shadow distance.
    int DefaultSelectedLevel() const override { return 2; }
    void Apply() override;
};
