/*
 * Offers the FPSCounter camera effect as an on/off setting that starts switched off.
 */
#pragma once

#include "foundation/debug/FPSCounter.h"
#include "foundation/settings/CameraSetting.h"

class FPSCounterSetting final : public GenericBoolCameraEffectSetting<FPSCounter> {
public:
    std::string ID() const override { return "fps_counter"; }
    bool Default() const override { return false; }
};
