#pragma once

#include "audio/effects/SourceDriver.h"
#include "audio/effects/VariableSound.h"
#include "ride/elements/AbstractControlableRideElement.h"

class Flamethrower;
class FogMachine;

/// The three sounds of a device that starts, runs and stops. The first and the last may be left out.
class ThreePhaseSound : public SourceDriver {
public:
    static void Describe(engine::Fields<ThreePhaseSound>& fields);

protected:
    std::shared_ptr<VariableSound> startSound;
    std::shared_ptr<VariableSound> runningLoop;
    std::shared_ptr<VariableSound> endSound;
};

/// Fades the loop in on the own source, and leaves the two one-shots to the SoundSpawner.
class AbstractStartAndStopSound : public ThreePhaseSound {
public:
    static void Describe(engine::Fields<AbstractStartAndStopSound>& fields);

    bool IsPlayingLoop() const { return isPlayingLoop; }

protected:
    /// Sets `isPlayingLoop`, and the source's volume.
    virtual void CalculateValue() = 0;
    void OnEnable() override;
    void OnFrame() override { CalculateValue(); }

    bool isPlayingLoop = false;
    /// As drawn for the running loop; the volume rises to that from 0.
    float pitchMax = 0;
    float volumeMax = 0;

private:
    engine::Routine follow();
    engine::Routine fadeIn(float targetVolume);
    void playRunningLoop();

    float fadeInDelay = 0.2f;
    float fadeInTime = 0.3f;

    engine::RoutineHandle fading;
};

/// Runs while the element beside it is on its way to its target, and winds down as that slows.
class RideStartAndStopSound : public AbstractStartAndStopSound {
protected:
    void OnEnable() override;
    void CalculateValue() override;

private:
    engine::Ref<VLM::Simulations::KLT::RideControl::AbstractControlableRideElement> rideElement;
};

class FogStartAndStopSound : public AbstractStartAndStopSound {
protected:
    void OnEnable() override;
    void CalculateValue() override;

private:
    engine::Ref<FogMachine> fogMachine;
};

class FireStartAndStopSound : public AbstractStartAndStopSound {
protected:
    void OnEnable() override;
    void CalculateValue() override;

private:
    engine::Ref<Flamethrower> flamethrower;
};

/// Plays all three sounds on the own source, one after the other, while the element beside it moves.
class HydraulicSoundControllerLinear : public ThreePhaseSound {
protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Routine follow();
    void play(const VariableSound* sound, bool loop);

    engine::Ref<VLM::Simulations::KLT::RideControl::AbstractControlableRideElement> rideElement;
    bool isMoving = false;
};

/// The compressor that kicks in some time after the start-and-stop sound beside it has begun to run.
class HydraulicCompressorSound : public engine::Component {
public:
    static void Describe(engine::Fields<HydraulicCompressorSound>& fields);

protected:
    void OnStart() override { startAndStopSound = FindComponent<AbstractStartAndStopSound>(); }
    void OnFrame() override;

private:
    engine::Routine refill();

    std::shared_ptr<VariableSound> hydraulicSound;
    /// Seconds until it sounds, and from then until it is ready again.
    float fillUpDelay = 10;
    float fillingDuration = 8;

    engine::Ref<AbstractStartAndStopSound> startAndStopSound;
    engine::RoutineHandle refilling;
};
