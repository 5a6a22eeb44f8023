#pragma once

#include "engine/scene/Component.h"
#include "world/daytime/ITimeOfDayController.h"

namespace engine {
class ParticleSystem;
}

class SoundPlayTime;

/// One firework that can be fired again and again: the first particle system below it, and all sounds below it.
class FireworkController : public engine::Component {
public:
    static void Describe(engine::Fields<FireworkController>& fields);

    /// `speed` is the particles' start speed.
    void ActivateAtPosition(engine::Vector3 position, float speed);
    /// From a shot until its duration has passed.
    bool IsPlaying() const { return timer > 0; }

protected:
    void OnEnable() override;
    void OnFrame() override { timer = std::max(timer - engine::Time::Delta(), 0.0f); }

private:
    /// Seconds.
    float duration = 0;

    engine::Ref<engine::ParticleSystem> fireWorks;
    engine::Refs<SoundPlayTime> sounds;
    float timer = 0;
};

/// Fires one show from a ring round a centre each time the clock enters the show's window.
class FireworksSpawner : public engine::Component {
public:
    static void Describe(engine::Fields<FireworksSpawner>& fields);

protected:
    void OnStart() override;

private:
    /// Also arms the next show whenever the answer is no.
    bool correctTimeOfDay();
    bool showIsOn() { return correctTimeOfDay() && readyToPlay; }
    engine::Routine runShowsOnceClockIsFound();
    engine::Routine runShows();
    engine::Routine timeOut();
    void fire();
    FireworkController* freeFirework();

    /// The window; its last minute is included.
    int HourToPlay = 22;
    int MinutesToStart = 0;
    int MinutesToStop = 15;
    engine::Ref<engine::Transform> centerTransform;
    /// Each carries a FireworkController.
    engine::Refs<engine::Object> possibleTemplates;
    /// Seconds between pairs of shots, and of the whole show.
    float spawningDelay = 0.5f;
    float secondsDuration = 15;
    float shotSpeed = 10;
    /// The ring, in metres from the centre.
    float distanceMin = 5;
    float distanceMax = 8;

    engine::Ref<ITimeOfDayController> timeOfDay;
    bool readyToPlay = true;
    engine::RoutineHandle timeOutRoutine;
    engine::Refs<FireworkController> fireworks;
};
