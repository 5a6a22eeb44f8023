#include "foundation/core/TimeFactorizing.h"

using namespace engine;

void TimeFactorizing::Describe(Fields<TimeFactorizing>& fields)
{
    fields.Optional("secondsForReachingTargetValue", &TimeFactorizing::secondsForReachingTargetValue);
    fields.Operation("ActivateSlowMotion", &TimeFactorizing::ActivateSlowMotion);
    fields.Operation("ActivateFastForward", &TimeFactorizing::ActivateFastForward);
    fields.Operation("StopFactorizing", &TimeFactorizing::StopFactorizing);
}

void TimeFactorizing::startFactorizing(float factor)
{
    if (factor != targetFactor)
        blendTo(factor);
}

void TimeFactorizing::OnStart()
{
    originalTimeScale = Time::Scale();
    originalFixedDeltaTime = Time::PhysicsStep();
    hasOriginals = true;
}

void TimeFactorizing::OnFrame()
{
    // Each frame blends on from the last one's factor, so most of the change comes early.
    const auto elapsed = static_cast<float>(Time::RealNow() - startTime);
    const float progress = elapsed < secondsForReachingTargetValue ? elapsed / secondsForReachingTargetValue : 1;
    currentSlowDownFactor = Lerp(currentSlowDownFactor, targetFactor, progress);
    apply(currentSlowDownFactor);
}

void TimeFactorizing::OnDestroy()
{
    if (hasOriginals)
        apply(1);
}

void TimeFactorizing::blendTo(float factor)
{
    targetFactor = factor;
    startTime = Time::RealNow();
}

void TimeFactorizing::apply(float factor) const
{
    Time::SetScale(originalTimeScale * factor);
    // At a standstill no step is due, and one of length 0 would mean nothing.
    if (factor > 0)
        Time::SetPhysicsStep(originalFixedDeltaTime * std::min(factor, 1.0f));
}
