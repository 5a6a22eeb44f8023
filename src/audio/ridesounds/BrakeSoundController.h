#pragma once

#include "audio/effects/SourceDriver.h"
#include "audio/effects/VariableSound.h"
#include "ride/elements/AbstractControlableRideElement.h"

/// Marks a source as one from which the ride's brakes are heard.
class BrakeSoundEmitterHint : public SourceDriver {};

/// Sounds the brake beside it from every emitter of the ride. It begins by waiting for a release, so the very first
/// application is silent.
class BrakeSoundController : public engine::Component {
public:
    static void Describe(engine::Fields<BrakeSoundController>& fields);

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Routine follow();
    void play(const VariableSound& sound) const;

    std::shared_ptr<VariableSound> applySound;
    std::shared_ptr<VariableSound> releaseSound;

    engine::Ref<VLM::Simulations::KLT::RideControl::IControlableRideElement> brakeRideElement;
    engine::Refs<engine::AudioSource> audioSources;
    float oldValue = 0;
    float currentValue = 0;
};
