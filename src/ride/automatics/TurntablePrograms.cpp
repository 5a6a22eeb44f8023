/*
 * Runs two timed programs for rides that stop where they are, without a parking step. Their
 * coroutines force the restraints secure, raise the engine powers in stages, vary them in a loop
 * of ten passes, and take them back to 0 before they ask for standstill security. The end programs
 * write the zeros themselves, so that they don't depend on how far the main program got.
 */
#include "ride/automatics/TurntablePrograms.h"

void BDRideAutomatic::Describe(engine::Fields<BDRideAutomatic>& fields)
{
    fields.Inherit<AbstractRideAutomatic>();
    fields.Required("mainEngineInput", &BDRideAutomatic::mainEngineInput);
    fields.Required("gondolaEngineInput", &BDRideAutomatic::gondolaEngineInput);
    fields.Required("brakeInput", &BDRideAutomatic::brakeInput);
}

engine::Routine BDRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    brakeInput->SetInputValue(true);
    mainEngineInput->SetInputValue(r(0.03f, 0.05f));
    co_await wait(4, 7);
    gondolaEngineInput->SetInputValue(r(0.2f, 0.3f));
    co_await wait(4, 5);
    // The gondolas have had power for at least four seconds when the brake input goes off.
    brakeInput->SetInputValue(false);
    co_await wait(4, 7);

    mainEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(3, 5);
    gondolaEngineInput->SetInputValue(r(0.6f, 0.75f));
    co_await wait(6, 8);
    mainEngineInput->SetInputValue(1);
    co_await wait(2);
    gondolaEngineInput->SetInputValue(1);
    co_await wait(5);
    for (int pass = 0; pass < 10; ++pass) {
        // Even passes take 0.7 and odd ones 1. The loop thus begins with a drop from the full
        // power set before it and ends on full power, after 10 * 3 = 30 seconds.
        gondolaEngineInput->SetInputValue(pass % 2 == 1 ? 1 : 0.7f);
        mainEngineInput->SetInputValue(r(0.8f, 1));
        co_await wait(3);
    }

    mainEngineInput->SetInputValue(0);
    gondolaEngineInput->SetInputValue(0);
    // The ride runs down without power first, and the brake input goes on only for what motion is
    // left.
    co_await wait(8, 10);
    brakeInput->SetInputValue(true);
    co_await wait(5);
    securityManager()->ForceStandstillSecure();
}

// Has no waits, so the zeros and the request to the security manager come in the same step.
// brakeInput keeps the value that the program last gave it.
engine::Routine BDRideAutomatic::endAutomaticProgram()
{
    mainEngineInput->SetInputValue(0);
    gondolaEngineInput->SetInputValue(0);
    securityManager()->ForceStandstillSecure();
    co_return;
}

void WFRideAutomatic::Describe(engine::Fields<WFRideAutomatic>& fields)
{
    fields.Inherit<AbstractRideAutomatic>();
    fields.Required("mainEngineInput", &WFRideAutomatic::mainEngineInput);
    fields.Required("Hub", &WFRideAutomatic::Hub);
    fields.Required("eccentricCamInput", &WFRideAutomatic::eccentricCamInput);
}

engine::Routine WFRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    mainEngineInput->SetInputValue(r(0.03f, 0.05f));
    co_await wait(9, 12);
    Hub->SetInputValue(r(0.6f, 0.8f));
    co_await wait(1, 2);
    mainEngineInput->SetInputValue(r(0.2f, 0.4f));
    co_await wait(4, 7);
    Hub->SetInputValue(r(0.8f, 0.9f));
    mainEngineInput->SetInputValue(r(0.7f, 0.8f));
    eccentricCamInput->SetInputValue(0.5f);
    co_await wait(3, 5);
    Hub->SetInputValue(1);
    co_await wait(6, 8);

    eccentricCamInput->SetInputValue(1);
    mainEngineInput->SetInputValue(1);
    co_await wait(5);
    for (int pass = 0; pass < 10; ++pass) {
        // Alternates between 0.75 on even passes and 1 on odd ones, for 10 * 6 = 60 seconds in
        // all.
        Hub->SetInputValue(pass % 2 == 1 ? 1 : 0.75f);
        mainEngineInput->SetInputValue(r(0.8f, 1));
        co_await wait(6);
    }
    mainEngineInput->SetInputValue(0.9f);
    co_await wait(6, 8);

    // The inputs go to 0 one after another: Hub first, eccentricCamInput five seconds later, and
    // the main engine only after 20 more. The main engine therefore still has power while the
    // other two run out.
    Hub->SetInputValue(0);
    mainEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(5);
    eccentricCamInput->SetInputValue(0);
    co_await wait(20);
    mainEngineInput->SetInputValue(0);
    co_await wait(10);
    securityManager()->ForceStandstillSecure();
}

// Drops all three inputs at once, without the staggered order and the waits of a full run.
engine::Routine WFRideAutomatic::endAutomaticProgram()
{
    mainEngineInput->SetInputValue(0);
    Hub->SetInputValue(0);
    eccentricCamInput->SetInputValue(0);
    securityManager()->ForceStandstillSecure();
    co_return;
}
