#pragma once

#include "audio/effects/SourceDriver.h"
#include "audio/effects/VariableSound.h"
#include "ride/elements/AbstractControlableRideElement.h"

class CalculateActualRotationSpeed;

/// Base of a sound that follows a ride element: the one on its object, unless content names another.
class RideElementSound : public SourceDriver {
public:
    static void Describe(engine::Fields<RideElementSound>& fields);

protected:
    void OnWake() override;

    engine::Ref<VLM::Simulations::KLT::RideControl::AbstractControlableRideElement> rideElement;
};

/// A motor's hum: the pitch and the volume of a loop rise with the element's value, in either direction.
class ContinuousRideElementSound : public RideElementSound {
public:
    static void Describe(engine::Fields<ContinuousRideElementSound>& fields);

    /// The value that it used last.
    float ContextualValue() const { return contextualValue; }

protected:
    void OnWake() override;
    /// Drives pitch and volume.
    virtual float GetValue() const { return GetCurrentRelativeValue(); }
    /// Tells when the element starts to move.
    virtual float GetCurrentRelativeValue() const { return rideElement ? rideElement->CurrentRelativeValue() : 0; }
    virtual bool followsPhysicsSteps() const { return rideElement && rideElement->InFixedUpdate(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void calculate();

    /// One-shots: for the engine switch on its object going on, and for each forward start from rest.
    std::shared_ptr<VariableSound> activationSound;
    std::shared_ptr<VariableSound> initialMovementSound;
    float offVolume = 0.1f;
    float offPitch = 0.1f;
    float fullVolume = 1;
    float fullPitch = 1;
    bool timeAffected = true;

    bool playedInitialMovementSound = false;
    float contextualValue = 0;
};

/// Follows the speed that is measured on its object, for a part that swings on without its motor.
class ContinuousActualRotationRideElementSound : public ContinuousRideElementSound {
public:
    static void Describe(engine::Fields<ContinuousActualRotationRideElementSound>& fields);

protected:
    void OnWake() override;
    float GetValue() const override;

private:
    float amplificationFactor = 1;

    engine::Ref<CalculateActualRotationSpeed> calculateActualRotationSpeed;
};

/// A second voice of another sound, from another place or with another clip.
class CopyRideElementSound : public ContinuousRideElementSound {
public:
    static void Describe(engine::Fields<CopyRideElementSound>& fields);

protected:
    float GetCurrentRelativeValue() const override;
    bool followsPhysicsSteps() const override { return true; }

private:
    engine::Ref<ContinuousRideElementSound> targetContinuousRideElementSound;
};

/// Holds its source as far into the clip as the element is into its travel.
class LerpClipPositionToRideElement : public RideElementSound {
protected:
    void OnFrame() override;
};
