/*
 * Starts and stops the scripted program of a ride, whose steps the derived classes supply as
 * routines. Starting and leaving both clear the routines running on this component, so a program
 * and an end program do not write the same inputs side by side. The active flag follows these
 * calls and not the progress of the script.
 */
#include "ride/automatics/AbstractRideAutomatic.h"

#include "engine/core/Living.h"
#include "engine/core/Random.h"
#include "ride/registry/Ride.h"

void AbstractRideAutomatic::Describe(engine::Fields<AbstractRideAutomatic>& fields)
{
    fields.Optional("activatables", &AbstractRideAutomatic::activatables);
    fields.Operation("StartAutomatic", &AbstractRideAutomatic::StartAutomatic);
    fields.Operation("StopAutomatic", &AbstractRideAutomatic::StopAutomatic);
    fields.Operation("LeaveAutomaticProgram", &AbstractRideAutomatic::LeaveAutomaticProgram);
}

engine::Status AbstractRideAutomatic::Validate() const
{
    // The programs call through securityManager() without a null check, so a ride without one must
    // be refused here.
    if (!securityManager())
        return engine::Fail("the ride has no RideSecurityManager");
    return {};
}

void AbstractRideAutomatic::StartAutomatic()
{
    for (rides::ISwitchable& mainSwitch : engine::Living(activatables))
        mainSwitch.TurnOn();
    isAutomaticActive = true;
    // This drops an earlier run or a running end program, and has to come before StartRoutine, or
    // it would stop the new script too.
    StopAllRoutines();
    StartRoutine(runAutomaticProgram());
}

void AbstractRideAutomatic::StopAutomatic()
{
    // Leaving comes first because it stops all routines, the end program included if that were
    // already started. The flag is thus false while the end program runs.
    LeaveAutomaticProgram();
    StartRoutine(endAutomaticProgram());
}

void AbstractRideAutomatic::LeaveAutomaticProgram()
{
    isAutomaticActive = false;
    StopAllRoutines();
}

rides::RideSecurityManager* AbstractRideAutomatic::securityManager() const
{
    return rides::Ride::RootOf(*this).FindInChildren<rides::RideSecurityManager>();
}

float AbstractRideAutomatic::r(float min, float max)
{
    return engine::Random::Range(min, max);
}
