#pragma once

#include "engine/scene/Component.h"
#include "world/daytime/ITimeOfDayController.h"

namespace engine {
class Material;
}

class Sunlight;

/// The clock, and what it does to the sun, the sky and the ambient light. Those glide to a newly set time.
class SimpleTimeOfDay : public engine::Component, public ITimeOfDayController {
public:
    static void Describe(engine::Fields<SimpleTimeOfDay>& fields);

    int CurrentHour() const override { return engine::FloorToInt(currentTime); }
    int CurrentMinute() const override;
    void ChangeTime(float hours) override;
    void AutomateTime(bool on) override { automateTime = on; }
    void ChangeTimeScale(float scale) override { timeScale = scale; }

    /// 0 by day, 1 at midnight.
    float SkyboxBlend() const;

protected:
    void OnWake() override { internalChangeTime(currentTime); }
    void OnStart() override { smoothHour = static_cast<float>(CurrentHour()); }
    void OnFrame() override;
    void OnDisable() override;

private:
    void internalChangeTime(float hours);
    float nightBlend() const;
    void updateAppearance();

    /// The ambient light.
    engine::Color dayColor{0.25f, 0.25f, 0.25f};
    engine::Color nightColor{0.15f, 0.15f, 0.15f};
    bool automateTime = false;
    /// Hours, 0 to below 24.
    float currentTime = 8;
    float timeScale = 1;
    std::shared_ptr<engine::Material> skyboxMat;
    engine::Ref<Sunlight> sunlight;

    float smoothHour = 0;
    float dampVelocity = 0;
    /// The smoothed hour that the scene shows.
    std::optional<float> lastVal;
    float initialBlend = 0;
};
