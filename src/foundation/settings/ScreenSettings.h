#pragma once

#include "foundation/settings/Setting.h"

/// One of the display's modes. It is hidden and does nothing: the game leaves the display in the mode that it has.
class ResolutionSetting final : public LevelBasedSetting {
public:
    std::string ID() const override { return "resolution"; }
    bool UserChoosable() const override { return false; }
    std::vector<std::string> AvailableLevels() const override;
    void Apply() override {}
};

class FullscreenSetting final : public BoolBasedSetting {
public:
    std::string ID() const override { return "fullscreen"; }
    bool UserChoosable() const override { return false; }
    void Apply() override;
};

/// Draws the 3D view at a share of the display's resolution. It shares its key with ResolutionSetting, and comes later
/// in the bundle so that its level is the one stored. A level outside its own counts as the nearest.
class ResolutionSettingMobile final : public LevelBasedSetting {
public:
    std::string ID() const override { return "resolution"; }
    std::vector<std::string> AvailableLevels() const override
    {
        return {"40percent", "50percent", "75percent", "100percent"};
    }
    int DefaultSelectedLevel() const override { return 2; }
    void Apply() override;
};
