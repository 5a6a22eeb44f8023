#pragma once

#include "audio/effects/SourceDriver.h"

/// Starts its source at a random place, so that loops of one clip do not run in step.
class SetRandomSoundProgress : public SourceDriver {
protected:
    void OnStart() override;
};

/// Clicks once in each forward revolution of its object.
class PlaySoundOnCertainRotation : public SourceDriver {
public:
    static void Describe(engine::Fields<PlaySoundOnCertainRotation>& fields);
    engine::Status Validate() const override;

protected:
    void OnLateFrame() override;

private:
    float minPitch = 0.5f;
    float maxPitch = 1.2f;
    /// Of the local Euler angles: 0 is x, 1 is y, 2 is z.
    int axisIndexToCheck = 0;

    bool mayPlaySound = true;
    float lastRotation = 0;
};

/// Raises the volume and the pitch of a loop with the speed of its object.
class OnRideWindNoise : public engine::Component {
public:
    static void Describe(engine::Fields<OnRideWindNoise>& fields);
    engine::Status Validate() const override;

protected:
    void OnEnable() override { lastPostiion.reset(); }
    void OnFrame() override;

private:
    engine::Ref<engine::AudioSource> audioSource;
    /// Metres a second: silent up to the first, at `maxVolume` and pitch 1 at the second.
    float minVelocity = 5;
    float maxVelocity = 10;
    float maxVolume = 1;

    std::optional<engine::Vector3> lastPostiion;
    /// The speed, smoothed over about a second.
    float oldVelocity = 0;
};
