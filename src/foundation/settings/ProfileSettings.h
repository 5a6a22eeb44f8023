/*
 * Declares the level settings for post-processing effects. The subclasses supply an ID, level
 * names and a default, and processCameraEffect() receives an effect together with the level to
 * write into it. A level is an index into AvailableLevels().
 */
#pragma once

#include "engine/render/CameraEffects.h"
#include "foundation/settings/CameraSetting.h"

// Each of these changes one effect in the post-processing profile of every camera, and keeps the rest as authored.

class ProfileAmbientOcclusionSetting final : public GenericLevelCameraEffectSetting<engine::PostProcessing> {
public:
    std::string ID() const override { return "ambient_occlusion"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High"}; }
    // Index 1 is "Low". The base default would be the last level, "High".
    int DefaultSelectedLevel() const override { return 1; }

protected:
    void processCameraEffect(engine::PostProcessing& effect, int level) override;
};

class ProfileBloomSetting final : public GenericLevelCameraEffectSetting<engine::PostProcessing> {
public:
    std::string ID() const override { return "bloom"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "On"}; }
    // Index 1 is "On", so bloom shows until the player turns it off.
    int DefaultSelectedLevel() const override { return 1; }

protected:
    void processCameraEffect(engine::PostProcessing& effect, int level) override;
};

class ProfileAntiAliasingSetting final : public GenericLevelCameraEffectSetting<engine::PostProcessing> {
public:
    std::string ID() const override { return "antialiasing"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "High"}; }
    // Starts at "Low", which selects the fastest preset and not the quality one.
    int DefaultSelectedLevel() const override { return 1; }

protected:
    void processCameraEffect(engine::PostProcessing& effect, int level) override;
};
