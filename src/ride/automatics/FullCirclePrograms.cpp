/*
 * Holds the programs of four rides whose arms or plates turn at up to full input. Each closes the
 * restraints, warms up at low speed, runs a fast middle part with freshly drawn speeds, slows
 * down, and awaits park() before it asks for the restraints to open. Three of them draw a
 * direction at the start and multiply speeds by it, so the sign of an input gives the way and its
 * size the speed. The order matters at both ends: restraints before movement, and parking before
 * release.
 */
#include "ride/automatics/FullCirclePrograms.h"

void AWRideAutomatic::Describe(engine::Fields<AWRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("armEngineInput", &AWRideAutomatic::armEngineInput);
    fields.Required("gondolaEngineInput", &AWRideAutomatic::gondolaEngineInput);
    fields.Required("podiumInput", &AWRideAutomatic::podiumInput);
    fields.Required("breakInput", &AWRideAutomatic::breakInput);
}

engine::Routine AWRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    breakInput->SetInputValue(true);
    // Drawn once per run, so the same script can play mirrored. With -1, a speed drawn from 0.03
    // to 0.05 becomes an input between -0.05 and -0.03.
    const float direction = randomDirection();
    const float opposite = -direction;
    podiumInput->SetInputValue(true);
    // Leaves the podium eight to nine seconds before the gondolas first get input.
    co_await wait(8, 9);
    gondolaEngineInput->SetInputValue(direction * r(0.03f, 0.05f));
    co_await wait(10, 12);
    gondolaEngineInput->SetInputValue(opposite * r(0.1f, 0.15f));
    co_await wait(5, 8);
    gondolaEngineInput->SetInputValue(opposite);
    co_await wait(5, 6);

    // With direction 1 the ways are 1, -1, -1, 1. The arm reverses after the first and third pass,
    // while the two middle passes differ only in speed. The last way equals direction, so the
    // slowing down below needs no further reversal. A pass takes 30 to 40 seconds, the four
    // together 120 to 160.
    const std::array ways{direction, opposite, opposite, direction};
    for (const float way : ways) {
        armEngineInput->SetInputValue(way * r(0.5f, 1));
        co_await wait(15, 20);
        // The gondolas take up the arm's new way 15 to 20 seconds late, so after each reversal the
        // two have opposite inputs for that time.
        gondolaEngineInput->SetInputValue(way * r(0.5f, 1));
        co_await wait(15, 20);
    }

    armEngineInput->SetInputValue(direction * r(0.2f, 0.3f));
    co_await wait(3);
    gondolaEngineInput->SetInputValue(direction * r(0.2f, 0.3f));
    // The arm and gondolas still have a low input at this point; the brake is applied only after
    // parking is done.
    co_await park();
    breakInput->SetInputValue(true);
    co_await wait(5);
    securityManager()->AutoStandstillSecure();
}

void HIRideAutomatic::Describe(engine::Fields<HIRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("armEngineInput", &HIRideAutomatic::armEngineInput);
    fields.Required("platteEngineInput", &HIRideAutomatic::platteEngineInput);
    fields.Required("breakInput", &HIRideAutomatic::breakInput);
}

engine::Routine HIRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    breakInput->SetInputValue(true);
    const float direction = randomDirection();
    const float opposite = -direction;
    // The warm-up rocks the plate with growing speed: one way at up to 0.05, back at up to 0.15,
    // then forward again at up to 0.3. The arm joins in only after the plate's input is back at 0.
    platteEngineInput->SetInputValue(direction * r(0.03f, 0.05f));
    co_await wait(3, 5);
    platteEngineInput->SetInputValue(opposite * r(0.1f, 0.15f));
    co_await wait(3, 5);
    platteEngineInput->SetInputValue(direction * r(0.2f, 0.3f));
    co_await wait(3, 4);
    platteEngineInput->SetInputValue(0);
    armEngineInput->SetInputValue(opposite * r(0.2f, 0.4f));
    co_await wait(4, 7);
    platteEngineInput->SetInputValue(direction * 0.5f);
    co_await wait(6, 8);

    // The brake has been on since the start, and is released just before both engines go to full
    // input.
    breakInput->SetInputValue(false);
    platteEngineInput->SetInputValue(direction);
    armEngineInput->SetInputValue(direction);
    co_await wait(5);
    // Only the plate reverses. Arm and plate then have opposite inputs through the whole loop
    // below, which draws new speeds every six seconds for a minute.
    platteEngineInput->SetInputValue(opposite);
    co_await wait(5);
    for (int pass = 0; pass < 10; ++pass) {
        platteEngineInput->SetInputValue(opposite * r(0.7f, 1));
        armEngineInput->SetInputValue(direction * r(0.7f, 1));
        co_await wait(6);
    }

    armEngineInput->SetInputValue(0.3f);
    co_await wait(6, 8);
    platteEngineInput->SetInputValue(direction * r(0.5f, 0.6f));
    armEngineInput->SetInputValue(r(0.6f, 0.8f));
    co_await wait(5);
    co_await park();
    breakInput->SetInputValue(true);
    co_await wait(3);
    securityManager()->ForceStandstillSecure();
}

void RORideAutomatic::Describe(engine::Fields<RORideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("leftArmInput", &RORideAutomatic::leftArmInput);
    fields.Required("rightArmInput", &RORideAutomatic::rightArmInput);
    fields.Required("podiumInput", &RORideAutomatic::podiumInput);
    fields.Required("brakeInput", &RORideAutomatic::brakeInput);
}

engine::Routine RORideAutomatic::runAutomaticProgram()
{
    const float direction = randomDirection();
    const float opposite = -direction;
    securityManager()->ForceRideSecure();
    podiumInput->SetInputValue(true);
    co_await wait(5, 6);
    leftArmInput->SetInputValue(direction * r(0.1f, 0.2f));
    co_await wait(4, 7);
    // The left arm loses its input before the right one gets any, so the arms are tried one after
    // the other. Only the next step drives both together.
    leftArmInput->SetInputValue(0);
    rightArmInput->SetInputValue(opposite * r(0.03f, 0.05f));
    co_await wait(4, 7);
    leftArmInput->SetInputValue(direction * r(0.4f, 0.6f));
    rightArmInput->SetInputValue(direction * r(0.4f, 0.6f));
    co_await wait(8, 10);

    leftArmInput->SetInputValue(direction * r(0.9f, 1));
    rightArmInput->SetInputValue(direction * r(0.9f, 1));
    co_await wait(8, 10);
    leftArmInput->SetInputValue(direction * r(0.9f, 1));
    // The right arm changes its sign while the left keeps its own, which turns the shared movement
    // into an opposed one.
    rightArmInput->SetInputValue(opposite * r(0.9f, 1));
    co_await wait(8, 10);
    for (int pass = 0; pass < 4; ++pass) {
        // Each arm draws its own sign, so a pass may have them alike or opposed, and an arm may be
        // reversed from nearly full input. The four passes take 20 seconds.
        const float left = randomDirection();
        const float right = randomDirection();
        leftArmInput->SetInputValue(left * r(0.8f, 1));
        rightArmInput->SetInputValue(right * r(0.8f, 1));
        co_await wait(5);
    }
    // The flips are awaited one by one. One lasts 11 to 14 seconds, so the four take 44 to 56.
    for (int pass = 0; pass < 4; ++pass)
        co_await flip();

    leftArmInput->SetInputValue(direction * r(0.4f, 0.6f));
    rightArmInput->SetInputValue(direction * r(0.4f, 0.6f));
    co_await wait(8);
    co_await park();
    securityManager()->ForceStandstillSecure();
}

engine::Routine RORideAutomatic::endAutomaticProgram()
{
    rightArmInput->SetInputValue(0);
    leftArmInput->SetInputValue(0);
    securityManager()->ForceStandstillSecure();
    // Nothing here is awaited, so this statement is what makes the function a coroutine that can
    // return a Routine.
    co_return;
}

engine::Routine RORideAutomatic::flip()
{
    leftArmInput->SetInputValue(0);
    // The way is drawn once per flip and used again for the restart below, so the right arm sets
    // off the same way after the brake as before it.
    const float way = randomDirection();
    rightArmInput->SetInputValue(way);
    co_await wait(2, 3);
    brakeInput->SetInputValue(true);
    rightArmInput->SetInputValue(way);
    co_await wait(3, 5);
    // The drive is cut half a second before the brake is released and returns half a second after,
    // so the release falls in the middle of one second without input.
    rightArmInput->SetInputValue(0);
    co_await wait(0.5f);
    brakeInput->SetInputValue(false);
    co_await wait(0.5f);
    rightArmInput->SetInputValue(way);
    co_await wait(5);
}

void SKRideAutomatic::Describe(engine::Fields<SKRideAutomatic>& fields)
{
    fields.Inherit<ParkingRideAutomatic>();
    fields.Required("gondolaEngineInput", &SKRideAutomatic::gondolaEngineInput);
    fields.Required("plateEngineInput", &SKRideAutomatic::plateEngineInput);
    fields.Required("breakInput", &SKRideAutomatic::breakInput);
}

engine::Routine SKRideAutomatic::runAutomaticProgram()
{
    securityManager()->ForceRideSecure();
    breakInput->SetInputValue(true);
    co_await wait(1);
    plateEngineInput->SetInputValue(r(0.03f, 0.05f));
    co_await wait(3, 5);
    plateEngineInput->SetInputValue(r(0.2f, 0.3f));
    co_await wait(3, 5);
    // One draw serves both engines so that they run at the same input; two calls of r() would give
    // two different speeds.
    const float speed = r(0.2f, 0.3f);
    plateEngineInput->SetInputValue(speed);
    gondolaEngineInput->SetInputValue(speed);
    co_await wait(3, 5);

    for (int pass = 0; pass < 7; ++pass) {
        plateEngineInput->SetInputValue(r(0.9f, 1));
        gondolaEngineInput->SetInputValue(r(0.85f, 1));
        co_await wait(4, 7);
        // Placed after the wait, this releases the brake only when the first pass is over, so the
        // first four to seven seconds near full speed are run with it on. Later passes just write
        // the same value again.
        breakInput->SetInputValue(false);
    }

    plateEngineInput->SetInputValue(r(0.4f, 0.6f));
    gondolaEngineInput->SetInputValue(r(0.3f, 0.5f));
    co_await wait(8, 10);
    co_await park();
    // Pulses of the brake let the cabins settle upright.
    for (int pulse = 0; pulse < 4; ++pulse) {
        breakInput->SetInputValue(true);
        co_await wait(1);
        breakInput->SetInputValue(false);
        co_await wait(2);
    }
    // A pulse is one second on and two off, so the four take twelve seconds and end with the brake
    // released. It has to be applied once more before the restraints are asked to open.
    breakInput->SetInputValue(true);
    securityManager()->AutoStandstillSecure();
    co_await wait(5);
}
