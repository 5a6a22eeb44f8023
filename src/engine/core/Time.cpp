/*
 * Moves real time, game time and the physics lag on with each frame; the Time functions read and
 * set the one Clock held in Services.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(float realSeconds)
{
    ++frame;
    realDelta = realSeconds;
    realNow += realSeconds;
    frameDelta = std::min(realSeconds, LongestFrame) * scale;
    now += frameDelta;
    physicsLag += frameDelta;
}

bool Clock::BeginPhysicsStep()
{
    // With a lag of 0.05 and a step of 0.02, two calls succeed; the third fails and clears the
    // flag, without which Delta would go on returning the step's length.
    inPhysicsStep = physicsLag >= physicsStep;
    if (inPhysicsStep)
        physicsLag -= physicsStep;
    return inPhysicsStep;
}

float Time::Delta()
{
    const Clock& clock = Use<Clock>();
    return clock.inPhysicsStep ? clock.physicsStep : clock.frameDelta;
}

float Time::RealDelta()
{
    return Use<Clock>().realDelta;
}

double Time::Now()
{
    return Use<Clock>().now;
}

double Time::RealNow()
{
    return Use<Clock>().realNow;
}

int Time::Frame()
{
    return std::max(1, Use<Clock>().frame);
}

float Time::Scale()
{
    return Use<Clock>().scale;
}

void Time::SetScale(float scale)
{
    // A negative scale or NaN fails the comparison and pauses.
    Use<Clock>().scale = scale > 0 ? std::min(scale, 100.0f) : 0;
}

float Time::PhysicsStep()
{
    return Use<Clock>().physicsStep;
}

void Time::SetPhysicsStep(float seconds)
{
    constexpr float Shortest = 0.0001f;
    // A step of zero would always be due, and the lag would never shrink.
    Use<Clock>().physicsStep = seconds > Shortest ? seconds : Shortest;
}

float Time::PhysicsLag()
{
    return static_cast<float>(Use<Clock>().physicsLag);
}

} // namespace engine
