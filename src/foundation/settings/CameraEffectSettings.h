/*
 * Declares the settings for occlusion culling and for single camera effects. A level is a position
 * in the list that AvailableLevels returns, with "Off" at 0. The base template finds the effect on
 * a camera and hands it to processCameraEffect together with the level. Level names, default and
 * the code that interprets the level therefore have to change together.
 */
#pragma once

#include "engine/render/CameraEffects.h"
#include "foundation/settings/CameraSetting.h"

// For cameras that carry single effects in place of a profile. The game's own bundle lists none of these.

class OcclusionCullingSetting final : public AbstractBoolCameraSetting {
public:
    std::string ID() const override { return "occlusion_camera_culling"; }

protected:
    void ModifyCamera(engine::Camera& camera, bool on) override { camera.occlusionCulling = on; }
};

// Off by default and not offered to the user. The three names after "Off" match the three rows of
// the reach table.
class SSRQualitySetting final : public GenericLevelCameraEffectSetting<engine::ScreenReflectionEffect> {
public:
    std::string ID() const override { return "screen_space_reflections"; }
    bool UserChoosable() const override { return false; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High"}; }
    int DefaultSelectedLevel() const override { return 0; }

protected:
    void processCameraEffect(engine::ScreenReflectionEffect& effect, int level) override;
};

// The names skip "Mid", so position 2 is "High" here and takes the second row of the effort table,
// with 3 samples.
class VolumetricLightSetting final : public GenericLevelCameraEffectSetting<engine::VolumetricLightEffect> {
public:
    std::string ID() const override { return "volumetric_lights"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "High", "Ultra"}; }
    int DefaultSelectedLevel() const override { return 0; }

protected:
    void processCameraEffect(engine::VolumetricLightEffect& effect, int level) override;
};

// Off by default. Of the levels that switch it on, only "High" works without downsampling.
class AmbientOcclusionQualitySetting final : public GenericLevelCameraEffectSetting<engine::AmbientOcclusionEffect> {
public:
    std::string ID() const override { return "ambient_occlusion"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High"}; }
    int DefaultSelectedLevel() const override { return 0; }

protected:
    void processCameraEffect(engine::AmbientOcclusionEffect& effect, int level) override;
};

class BloomSetting final : public GenericLevelCameraEffectSetting<engine::BloomEffect> {
public:
    std::string ID() const override { return "bloom"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "Mid", "High"}; }
    // Position 2 is "Mid", so bloom starts enabled, without the realistic upscaling.
    int DefaultSelectedLevel() const override { return 2; }

protected:
    void processCameraEffect(engine::BloomEffect& effect, int level) override;
};

class ColorGradingSetting final : public GenericLevelCameraEffectSetting<engine::ColorGradingEffect> {
public:
    std::string ID() const override { return "color_grading"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "High"}; }
    // With only three names, position 2 is "High", the last one, which reaches the effect as
    // quality level 1.
    int DefaultSelectedLevel() const override { return 2; }

protected:
    void processCameraEffect(engine::ColorGradingEffect& effect, int level) override;
};

/// Multisampling in place of the effect. "Off" leaves the multisampling as it is.
class AntiAliasingSetting final : public GenericLevelCameraEffectSetting<engine::AntialiasingEffect> {
public:
    std::string ID() const override { return "antialiasing"; }
    std::vector<std::string> AvailableLevels() const override { return {"Off", "Low", "High"}; }
    // "Low", which asks for 2 samples.
    int DefaultSelectedLevel() const override { return 1; }

protected:
    void processCameraEffect(engine::AntialiasingEffect& effect, int level) override;
};
