/*
 * Runs three timed ride programs as coroutines that write powers and switches to their inputs and
 * suspend between the steps. They begin by forcing the restraints secure, and near the end they
 * await park() before they ask for standstill security. Two of them follow the clock alone until
 * then, while the swinging one also reads a rotation meter to find out when to reverse. No step
 * writes an input again during a wait, so the order of writes and waits shapes the ride.
 */
#include "ride/automatics/PendulumPrograms.h"

void CSRideAutomatic::Describe(engine::Fields<CSRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("armEngineInput", &CSRideAutomatic::armEngineInput);
    fields.Required("podiumInput", &CSRideAutomatic::podiumInput);
    fields.Required("breakInput", &CSRideAutomatic::breakInput);
}

engine::Routine CSRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    breakInput->SetInputValue(true);
    podiumInput->SetInputValue(true);
    co_await wait(11, 12);

    // The first five swings use half power and the last five full power. A swing is one push each
    // way, so the loop makes twenty half swings.
    for (int swing = 0; swing < 10; ++swing) {
        const float power = swing < 5 ? 0.5f : 1;
        co_await halfSwing(power);
        // The first push still runs with breakInput true. From the second swing on, this writes
        // the false that is already there.
        breakInput->SetInputValue(false);
        co_await halfSwing(-power);
    }
    armEngineInput->SetInputValue(1);
    co_await wait(20, 24);

    armEngineInput->SetInputValue(0);
    co_await wait(10, 12);
    // The arm has had at least ten seconds without power before breakInput goes on, and parking
    // starts only after that.
    breakInput->SetInputValue(true);
    co_await park();
    co_await wait(3);
    securityManager()->AutoStandstillSecure();
}

// Drives the arm one way until it stops or turns back. Speed times power is positive only while
// both have the same sign: at power -0.5 a speed of -3 gives 1.5 and waits on, while a speed of
// 0.2 gives -0.1 and ends the push.
engine::Routine CSRideAutomatic::halfSwing(float power)
{
    armEngineInput->SetInputValue(power);
    // Gives the arm time to turn round. While it still moves the old way the product is negative,
    // which would end the loop at once.
    co_await wait(1);
    // The count limits a push to 1 + 10 * 0.5 = 6 seconds, so an arm that keeps going round in the
    // driven direction can't hold up the program.
    for (int waits = 0; waits < 10 && calculateActualRotationSpeed()->Speed() * power > 0; ++waits)
        co_await wait(0.5f);
}

// Null when that object has no meter. halfSwing() uses the result without a check, so Validate()
// has to report the absence beforehand.
CalculateActualRotationSpeed* CSRideAutomatic::calculateActualRotationSpeed() const
{
    return armEngineInput->FindComponent<CalculateActualRotationSpeed>();
}

engine::Status CSRideAutomatic::Validate() const
{
    if (!calculateActualRotationSpeed())
        return engine::Fail("needs a CalculateActualRotationSpeed on the object of armEngineInput");
    return ParkingRideAutomatic::Validate();
}

void FBRideAutomatic::Describe(engine::Fields<FBRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("armEngineInput", &FBRideAutomatic::armEngineInput);
    fields.Required("gondolaEngineInput", &FBRideAutomatic::gondolaEngineInput);
}

engine::Routine FBRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    // Drawn once per run, so that the later reversals of the gondola stay opposite to each other
    // whichever way it began.
    const float direction = randomDirection();
    const float opposite = -direction;
    gondolaEngineInput->SetInputValue(direction * r(0.03f, 0.05f));
    co_await wait(3, 5);
    gondolaEngineInput->SetInputValue(opposite * r(0.1f, 0.15f));
    co_await wait(3, 4);
    armEngineInput->SetInputValue(opposite * r(0.2f, 0.4f));
    co_await wait(4, 7);
    // From here on the arm's power is positive whatever the direction, while the gondola still
    // follows the drawn one.
    armEngineInput->SetInputValue(r(0.7f, 0.8f));
    gondolaEngineInput->SetInputValue(direction * 0.5f);
    co_await wait(6, 8);

    // Five seconds without power separate the gondola's drive one way from full power the other
    // way.
    gondolaEngineInput->SetInputValue(0);
    armEngineInput->SetInputValue(1);
    co_await wait(5);
    gondolaEngineInput->SetInputValue(opposite);
    co_await wait(5);
    // Ten passes of six seconds make a minute at full arm power, in which only the gondola's
    // strength varies.
    for (int pass = 0; pass < 10; ++pass) {
        gondolaEngineInput->SetInputValue(opposite * r(0.7f, 1));
        co_await wait(6);
    }

    armEngineInput->SetInputValue(0.3f);
    co_await wait(6, 8);
    gondolaEngineInput->SetInputValue(direction * r(0.5f, 0.6f));
    armEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(5);
    // Both engine inputs still hold a power here, as the program does not set them to 0 before it
    // parks.
    co_await park();
    co_await wait(1);
    securityManager()->ForceStandstillSecure();
}

void FLRideAutomatic::Describe(engine::Fields<FLRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("armEngineInput", &FLRideAutomatic::armEngineInput);
    fields.Required("crossEngineInput", &FLRideAutomatic::crossEngineInput);
    fields.Required("podiumInput", &FLRideAutomatic::podiumInput);
    fields.Required("loopControllerInput", &FLRideAutomatic::loopControllerInput);
    fields.Required("breakInput", &FLRideAutomatic::breakInput);
}

engine::Routine FLRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    breakInput->SetInputValue(true);
    const float direction = randomDirection();
    const float opposite = -direction;
    podiumInput->SetInputValue(true);
    co_await wait(6, 7);
    crossEngineInput->SetInputValue(direction * r(0.03f, 0.05f));
    co_await wait(7, 9);
    crossEngineInput->SetInputValue(opposite * r(0.1f, 0.15f));
    co_await wait(5, 8);
    crossEngineInput->SetInputValue(opposite);
    co_await wait(5, 6);

    // The arm gets its power before breakInput goes off, so the drive is already set at the
    // release.
    armEngineInput->SetInputValue(0.5f);
    breakInput->SetInputValue(false);
    co_await wait(20, 23);
    armEngineInput->SetInputValue(1);
    co_await wait(8, 10);
    crossEngineInput->SetInputValue(direction);
    co_await wait(15, 18);
    // breakInput and loopControllerInput go on together for 21 to 26 seconds, with the arm input
    // still at 1. Both go off before the cross is reversed.
    breakInput->SetInputValue(true);
    loopControllerInput->SetInputValue(true);
    co_await wait(21, 26);
    loopControllerInput->SetInputValue(false);
    breakInput->SetInputValue(false);
    crossEngineInput->SetInputValue(opposite);
    co_await wait(8, 10);

    crossEngineInput->SetInputValue(opposite * r(0.4f, 0.6f));
    armEngineInput->SetInputValue(0.5f);
    co_await wait(10, 12);
    co_await park();
    // Unlike in CSRideAutomatic, breakInput goes on only after parking has finished.
    breakInput->SetInputValue(true);
    co_await wait(5);
    securityManager()->AutoStandstillSecure();
}
