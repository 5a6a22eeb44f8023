#pragma once

#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"

/// Gives the camera beside it the camera settings: a frame after each enabling, or after the bundle is published.
class SettingBasedCamera : public engine::Component {
protected:
    void OnEnable() override { StartRoutine(applyOncePublished()); }

private:
    engine::Routine applyOncePublished();
};

/// Auto leaves it to each light.
enum class SpotShadowQuality { Off, Auto, On };

/// Lets the lamp beside it cost only what the shadow setting allows, from a frame after each enabling.
class SettingBasedLight : public engine::Component {
public:
    /// What the shadow setting leaves for all lamps: `engine::Use<SettingBasedLight::Shared>()`.
    struct Shared {
        SpotShadowQuality ShadowQuality = SpotShadowQuality::Off;
        bool ForceVertexLight = false;
    };

    static void Describe(engine::Fields<SettingBasedLight>& fields);

    void ApplySettings();

protected:
    void OnEnable() override { StartRoutine(applyNextFrame()); }

private:
    engine::Routine applyNextFrame();

    /// On gives this lamp shadows under the shared quality Auto.
    SpotShadowQuality localMaxQuality = SpotShadowQuality::Auto;
    /// Whether it may be given the cheap lighting.
    bool supportsVertexLight = true;

    /// Taken at the first use, since the setting also reaches lamps that have never woken.
    std::optional<engine::LightRenderMode> initialRenderMode;
};

/// Lets the reflection setting scale the probe beside it. Factors count from the probe's authored values.
class SettingBasedReflectionProbe : public engine::Component {
public:
    void SetOn(bool on) { GetObject().SetActive(on); }
    void SetResolution(float factor);
    void SetShadowDistance(float factor);
    void Refresh();

protected:
    void OnWake() override { probe(); }

private:
    /// Its authored values are taken at the first use, since the setting also reaches probes that have never woken.
    engine::ReflectionProbe* probe();

    bool lookedUp = false;
    engine::Ref<engine::ReflectionProbe> reflectionProbe;
    int initialRes = 0;
    float intialShadowDistance = 0;
};
