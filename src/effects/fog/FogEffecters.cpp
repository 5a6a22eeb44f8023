/*
 * On start, picks one of the ride's motors by the element type that the subclass names, then runs
 * a routine that hands a strength and the curve to the ride's fog machines until the effecter is
 * disabled or the motor is gone. The subclasses supply the motor type, the strength formula and
 * the wait between two pushes.
 */
#include "effects/fog/FogEffecters.h"

#include "effects/fog/FogMachine.h"
#include "engine/content/Fields.h"
#include "ride/registry/Ride.h"

#include <algorithm>

using namespace engine;
using namespace rides;

void AbstractFogEffecter::Describe(Fields<AbstractFogEffecter>& fields)
{
    fields.Required("curve", &AbstractFogEffecter::curve);
}

void AbstractFogEffecter::OnStart()
{
    const Transform& ride = Ride::RootOf(*this);
    const auto elements = ride.FindAllInChildren<RideElementGUISpecification>();
    const auto element = std::ranges::find(elements, motorType(), [](const auto& found) { return found->Type(); });
    if (element != elements.end())
        StartRoutine(
            push((*element)->FindComponent<MotorRideElement>(), ride.FindAllInChildren<FogMachine>(Include::Inactive)));
}

Routine AbstractFogEffecter::push(Ref<MotorRideElement> targetMotor, Refs<FogMachine> fogMachines)
{
    co_await NextFrame();
    while (IsEnabled() && targetMotor) {
        const float strength = pushStrength(*targetMotor);
        // The list is gathered once, inactive machines included, so one that is switched on later
        // is pushed too. A disabled machine is passed over and keeps its last strength.
        for (FogMachine* machine : fogMachines)
            if (machine && machine->IsEnabled())
                machine->setCurve(strength, curve);
        co_await nextPush();
    }
}

void CircularFogEffecter::Describe(Fields<CircularFogEffecter>& fields)
{
    fields.Inherit<AbstractFogEffecter>();
    fields.Optional("spinEffectFactor", &CircularFogEffecter::spinEffectFactor);
}

float CircularFogEffecter::pushStrength(const MotorRideElement& motor) const
{
    return -motor.currentDirectionalDegreesPerSecond() * spinEffectFactor;
}

void SwingEffecter::Describe(Fields<SwingEffecter>& fields)
{
    fields.Inherit<AbstractFogEffecter>();
    fields.Optional("spinEffectMultiple", &SwingEffecter::spinEffectMultiple);
}

float SwingEffecter::pushStrength(const MotorRideElement& motor) const
{
    const float angle = motor.GetTransform().LocalEulerAngles().z;
    // The window lies on both sides of 0, hence two ranges: 340 and 20 push, 90 does not. Outside
    // it a strength of 0 is still sent, which ends the earlier push.
    return angle > 330 || angle < 30 ? -motor.currentDegreesPerSecond() * spinEffectMultiple : 0;
}
