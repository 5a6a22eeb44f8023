#pragma once

#include "ride/elements/AbstractControlableRideElement.h"

namespace engine {
class Animator;
}

namespace VLM::Simulations::KLT::RideControl {

/// Poses one state of an animator. The element's value is the position in the clip, or with `loop` the speed of play.
class AnimationRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<AnimationRideElement>& fields);
    engine::Status Validate() const override;

    /// How far ahead this element's loop runs, in the units of `clipLength`.
    float LoopDelay() const { return loopDelay; }
    void SetLoopDelay(float delay) { loopDelay = delay; }

protected:
    void onAwake() override { doUpdate(); }
    void doUpdate() override;

private:
    /// Without one, only the loop's progress moves.
    engine::Ref<engine::Animator> animator;
    /// Adds to the `loopDelay`.
    float baseOffset = 0;
    float clipLength = 1;
    bool loop = false;
    float loopDelay = 0;
    /// In loops, 0 to 1.
    float loopProgress = 0;
    /// Loops per second at a value of 1.
    float playBackSpeed = 1;
    std::string stateName;
    bool playInverted = false;
};

} // namespace VLM::Simulations::KLT::RideControl
