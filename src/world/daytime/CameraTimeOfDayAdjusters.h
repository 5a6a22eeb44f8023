#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/CameraEffects.h"
#include "world/daytime/ITimeOfDayController.h"

/// Base of the components that set a camera's effect between a day and a night value, once in each game hour.
class AbstractCameraTimeOfDayAdjuster : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractCameraTimeOfDayAdjuster>& fields);

protected:
    virtual bool EffectIsEnabled() const = 0;
    /// `night` is 0 from 8:00 to 17:00, and 1 at midnight.
    virtual void CalculateEffect(float night) = 0;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine refresh();

    /// Seconds between looks at the clock.
    float refreshRate = 0.5f;

    engine::Curve animCurve{{0, 1}, {8, 0}, {17, 0}, {24, 1}};
    engine::Ref<ITimeOfDayController> timeOfDay;
    /// The hour of the last calculation.
    int oldTime = 0;
};

class CameraBloomTimeOfDayAdjuster : public AbstractCameraTimeOfDayAdjuster {
public:
    static void Describe(engine::Fields<CameraBloomTimeOfDayAdjuster>& fields);

protected:
    bool EffectIsEnabled() const override { return myProfile->bloom.enabled; }
    void CalculateEffect(float night) override;

private:
    std::shared_ptr<engine::PostProfile> myProfile;
    float bloomIntensityDay = 0.08f;
    float bloomIntensityNight = 0.5f;
};

/// Thickens the air of the VolumetricLightEffect beside it at night, so that beams show.
class CameraVolumetricTimeOfDayAdjuster : public AbstractCameraTimeOfDayAdjuster {
public:
    static void Describe(engine::Fields<CameraVolumetricTimeOfDayAdjuster>& fields);

protected:
    bool EffectIsEnabled() const override { return myVolumetric && myVolumetric->IsEnabled(); }
    void CalculateEffect(float night) override;

    void OnEnable() override;

private:
    float DensityDay = 0.05f;
    float DensityNight = 0.5f;
    float FogPercentageDay = 0.1f;
    float FogPercentageNight = 0.2f;
    float BlurCountDay = 3;
    float BlurCountNight = 2;

    engine::Ref<engine::VolumetricLightEffect> myVolumetric;
};
