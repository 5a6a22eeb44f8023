#pragma once

#include "engine/scene/Component.h"

class ITimeFactorizing {
public:
    virtual ~ITimeFactorizing() = default;
    virtual void ActivateSlowMotion() = 0;
    virtual void ActivateFastForward() = 0;
    virtual void StopFactorizing() = 0;
};

/// Blends the game's speed between slow motion, normal and fast forward. In slow motion it shortens the physics step
/// too, so that swinging parts stay smooth. It owns the time scale while it exists, and restores it when it ends.
class TimeFactorizing : public engine::Component, public ITimeFactorizing {
public:
    static void Describe(engine::Fields<TimeFactorizing>& fields);

    void ActivateSlowMotion() override { startFactorizing(slowMoFactor); }
    void ActivateFastForward() override { startFactorizing(fastForwardFactor); }
    void StopFactorizing() override { blendTo(1); }
    /// Asking again for the factor that is the target already does not restart the blend.
    void startFactorizing(float factor);
    /// Replaces the time scale that counts as normal speed.
    void OverrideOriginalTime(float value) { originalTimeScale = value; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr float slowMoFactor = 0.25f;
    static constexpr float fastForwardFactor = 3;

    void blendTo(float factor);
    void apply(float factor) const;

    /// Real time.
    float secondsForReachingTargetValue = 1;

    bool hasOriginals = false;
    float originalTimeScale = 1;
    float originalFixedDeltaTime = 0;
    float currentSlowDownFactor = 1;
    float targetFactor = 1;
    double startTime = 0;
};
