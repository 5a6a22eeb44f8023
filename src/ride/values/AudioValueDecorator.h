#pragma once

#include "ride/values/FloatValueProvider.h"

namespace engine {
class AudioSource;
}

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// Passes its input on, and plays the AudioSource on its object whenever the input arrives at 1 or at 0.
class AudioValueDecorator : public FloatValueDecorator {
public:
    static void Describe(engine::Fields<AudioValueDecorator>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;
    float processValue(float value) override;

private:
    bool onlyPlayWhenOn = false;

    engine::Ref<engine::AudioSource> audioSource;
    float initialPitch = 1;
    float lastInput = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
