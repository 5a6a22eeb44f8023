/*
 * Carries the control settings into the shared InputSettings service. Loading fills Value, and
 * Apply() then copies it to one field, where readers find it without knowing the setting.
 */
#pragma once

#include "engine/core/Services.h"
#include "foundation/settings/InputSettings.h"
#include "foundation/settings/Setting.h"

/// One flag of InputSettings, off by default.
template <bool InputSettings::*Flag>
class InputFlagSetting : public BoolBasedSetting {
public:
    bool Default() const override { return false; }
    // Flag is a member pointer fixed at compile time, so each subclass writes its own field and
    // leaves the others alone.
    void Apply() override { engine::Use<InputSettings>().*Flag = Value; }
};

class ZoomInvertSetting final : public InputFlagSetting<&InputSettings::InvertZoom> {
public:
    std::string ID() const override { return "zoominvert"; }
};

class MouseInvertSetting final : public InputFlagSetting<&InputSettings::InvertMouseY> {
public:
    std::string ID() const override { return "mouseinvert_y"; }
};

class SlowWalkSetting final : public InputFlagSetting<&InputSettings::SlowWalk> {
public:
    std::string ID() const override { return "slow_walk"; }
};

class ZoomSpeedSetting final : public FloatBasedSetting {
public:
    ZoomSpeedSetting() : FloatBasedSetting(0, 8) {}

    std::string ID() const override { return "zoom_speed"; }
    // Without this override the base would return Max, and a first start would zoom at 8.
    float Default() const override { return 2; }
    void Apply() override { engine::Use<InputSettings>().ZoomSpeed = Value; }
};
