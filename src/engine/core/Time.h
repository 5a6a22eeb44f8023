#pragma once

namespace engine {

/// The state behind Time. Only the world moves it on.
struct Clock {
    /// A longer frame counts as this long in game time, so that a hitch does not tear the simulation.
    static constexpr float LongestFrame = 0.1f;

    void BeginFrame(float realSeconds);
    /// Takes one physics step off the lag, if one is due.
    bool BeginPhysicsStep();

    double now = 0;
    double realNow = 0;
    double physicsLag = 0;
    float frameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int frame = 0;
    bool inPhysicsStep = false;
};

/// Game time follows the time scale; real time does not. Everything is in seconds.
namespace Time {

/// The game time that this frame covers; inside a physics step, the length of the step.
float Delta();
float RealDelta();

/// Since the world began, as of the start of this frame.
double Now();
double RealNow();

/// Counts from 1.
int Frame();

float Scale();
/// 0 pauses. Takes effect with the next frame.
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);
/// The game time that physics has yet to simulate, the running step not included.
float PhysicsLag();

} // namespace Time
} // namespace engine
