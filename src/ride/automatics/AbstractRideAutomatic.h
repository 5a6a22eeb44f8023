#pragma once

#include "engine/scene/Component.h"
#include "ride/security/RideSecurityManager.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "ride/values/OperatorInputs.h"

/// A scripted run of a ride. It closes the restraints, works the ride's inputs as an operator would, and asks once at
/// its end for the restraints to open. The interlocks act on it, and the operator's controls stay live.
class AbstractRideAutomatic : public engine::Component {
public:
    static void Describe(engine::Fields<AbstractRideAutomatic>& fields);
    engine::Status Validate() const override;

    /// Switches the engines on, and runs the script from its first step.
    void StartAutomatic();
    /// Drops the script, and runs the ride's end program.
    void StopAutomatic();
    /// Drops the script, and leaves the ride as it is.
    void LeaveAutomaticProgram();
    /// It stays true after the script's last step.
    bool IsAutomaticActive() const { return isAutomaticActive; }

protected:
    using FloatInput = engine::Ref<rides::SimpleFloatValueProvider>;
    using BoolInput = engine::Ref<rides::SimpleBoolValueProvider>;

    virtual engine::Routine runAutomaticProgram() = 0;
    virtual engine::Routine endAutomaticProgram() = 0;

    /// The first in the ride.
    rides::RideSecurityManager* securityManager() const;

    /// A uniform random number.
    static float r(float min, float max);
    /// 1 or -1.
    static float randomDirection() { return engine::Sign(r(-1, 1)); }
    /// For a random time between two numbers of seconds.
    static engine::Wait wait(float min, float max) { return engine::Seconds(r(min, max)); }
    static engine::Wait wait(float seconds) { return engine::Seconds(seconds); }

private:
    engine::Refs<rides::ActivatableElementValueDecorator> activatables;

    bool isAutomaticActive = false;
};
