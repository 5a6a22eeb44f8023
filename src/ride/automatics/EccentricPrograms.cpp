/*
 * Runs the programs of two rides that raise a boom and spin an eccentric on it. Both close the
 * restraints, start turning slowly, raise the boom and wait for it to arrive before the eccentric
 * gets any input. After the surge they lower the boom, wait again, stop the engines and only then
 * ask for the restraints to open. The shared steps are routines of the base class, and the
 * programs await them, so a script goes on only when such a step has finished.
 */
#include "ride/automatics/EccentricPrograms.h"

void EccentricRideAutomatic::Describe(engine::Fields<EccentricRideAutomatic>& fields)
{
    fields.Inherit<AbstractRideAutomatic>();
    fields.Required("mainEngineInput", &EccentricRideAutomatic::mainEngineInput);
    fields.Required("eccentricEngineInput", &EccentricRideAutomatic::eccentricEngineInput);
    fields.Required("eccentricCamInput", &EccentricRideAutomatic::eccentricCamInput);
    fields.Required("eccentricCamElement", &EccentricRideAutomatic::eccentricCamElement);
}

engine::Routine EccentricRideAutomatic::untilCamIsAt(float value)
{
    // The test comes before the wait, so a cam already in place costs no time. There is no time
    // limit: if the cam never arrives, the routine stays here until the program is stopped. The
    // comparison allows for rounding, which an exact match of floats would not.
    while (!engine::Approximately(eccentricCamElement->CurrentRelativeValue(), value))
        co_await wait(1);
}

engine::Routine EccentricRideAutomatic::surge()
{
    mainEngineInput->SetInputValue(1);
    co_await wait(5);
    for (int pass = 0; pass < 10; ++pass) {
        // Even passes give 0.7 and odd ones 1, so the pulse starts low on pass 0 and ends at full
        // on pass 9.
        eccentricEngineInput->SetInputValue(pass % 2 == 1 ? 1 : 0.7f);
        mainEngineInput->SetInputValue(r(0.8f, 1));
        co_await wait(3);
    }
}

engine::Routine EccentricRideAutomatic::endAutomaticProgram()
{
    eccentricCamInput->SetInputValue(false);
    mainEngineInput->SetInputValue(0);
    eccentricEngineInput->SetInputValue(0);
    // The engines lose their input at once, but the restraints are not asked to open until the
    // boom is down.
    co_await untilCamIsAt(0);
    securityManager()->ForceStandstillSecure();
}

void DKRideAutomatic::Describe(engine::Fields<DKRideAutomatic>& fields)
{
    fields.Inherit<EccentricRideAutomatic>();
    fields.Required("crossEngineInput", &DKRideAutomatic::crossEngineInput);
    fields.Required("breakInput", &DKRideAutomatic::breakInput);
}

engine::Routine DKRideAutomatic::runAutomaticProgram()
{
    // The restraints are dealt with before any engine receives input; keep this the first step.
    securityManager()->ForceRideSecure();
    mainEngineInput->SetInputValue(r(0.03f, 0.05f));
    co_await wait(4, 7);
    crossEngineInput->SetInputValue(r(0.4f, 0.6f));
    co_await wait(4, 7);
    eccentricCamInput->SetInputValue(true);
    // The eccentric stays without input until the boom is fully up. From here to the lowering the
    // script takes 52 to 60 seconds: 17 to 25 of random waits and the 35 of the surge.
    co_await untilCamIsAt(1);

    breakInput->SetInputValue(false);
    eccentricEngineInput->SetInputValue(r(0.8f, 0.9f));
    co_await wait(4, 5);
    breakInput->SetInputValue(true);
    crossEngineInput->SetInputValue(r(0.9f, 1));
    co_await wait(4, 7);
    eccentricEngineInput->SetInputValue(0);
    mainEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(3, 5);
    breakInput->SetInputValue(false);
    eccentricEngineInput->SetInputValue(1);
    co_await wait(6, 8);
    co_await surge();

    // The turntable and the cross are slowed while the boom comes down, and get zero only once it
    // has arrived.
    eccentricCamInput->SetInputValue(false);
    mainEngineInput->SetInputValue(r(0.5f, 0.65f));
    crossEngineInput->SetInputValue(r(0.4f, 0.5f));
    co_await untilCamIsAt(0);
    crossEngineInput->SetInputValue(0);
    mainEngineInput->SetInputValue(0);
    eccentricEngineInput->SetInputValue(0);
    breakInput->SetInputValue(true);
    // Gives the ride ten seconds to run down after the engines lose their input, before the
    // restraints are asked to open.
    co_await wait(10);
    securityManager()->ForceStandstillSecure();
}

void FFRideAutomatic::Describe(engine::Fields<FFRideAutomatic>& fields)
{
    fields.Inherit<EccentricRideAutomatic>();
    fields.Required("breakElement", &FFRideAutomatic::breakElement);
}

engine::Routine FFRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    mainEngineInput->SetInputValue(r(0.03f, 0.05f));
    // The brake stays on while the boom rises and through the first seconds of the eccentric. It
    // is released once, further down, and not applied again.
    breakElement->SetInputValue(true);
    co_await wait(4, 7);
    eccentricCamInput->SetInputValue(true);
    co_await untilCamIsAt(1);

    eccentricEngineInput->SetInputValue(r(0.8f, 0.9f));
    co_await wait(4, 5);
    breakElement->SetInputValue(false);
    co_await wait(4, 7);
    eccentricEngineInput->SetInputValue(0);
    mainEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(3, 5);
    eccentricEngineInput->SetInputValue(1);
    co_await wait(6, 8);
    co_await surge();

    eccentricCamInput->SetInputValue(false);
    mainEngineInput->SetInputValue(r(0.5f, 0.65f));
    // The rotor and the eccentric keep their input until the boom is down; stopping them comes
    // after this wait.
    co_await untilCamIsAt(0);
    mainEngineInput->SetInputValue(0);
    eccentricEngineInput->SetInputValue(0);
    co_await wait(10);
    securityManager()->ForceStandstillSecure();
}
