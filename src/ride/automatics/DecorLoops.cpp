/*
 * Drives two scenery rides with fixed, endless timetables of engine input. Each routine starts
 * when its component is enabled, writes a value and then sleeps until the next step. There is no
 * random element, so the cycles repeat exactly.
 */
#include "ride/automatics/DecorLoops.h"

void BMRideAutomatic_KLT4Platz::Describe(engine::Fields<BMRideAutomatic_KLT4Platz>& fields)
{
    fields.Required("armEngineInput", &BMRideAutomatic_KLT4Platz::armEngineInput);
}

engine::Routine BMRideAutomatic_KLT4Platz::run()
{
    // This pause stands outside the loop and happens once. A cycle then lasts 10 + 20 + 30 + 10 =
    // 70 seconds.
    co_await engine::Seconds(10);
    while (true) {
        armEngineInput->SetInputValue(0.5f);
        co_await engine::Seconds(10);
        armEngineInput->SetInputValue(1);
        co_await engine::Seconds(20);
        armEngineInput->SetInputValue(-1);
        co_await engine::Seconds(30);
        armEngineInput->SetInputValue(0.1f);
        co_await engine::Seconds(10);
    }
}

void FLRideAutomatic_KLT4Platz::Describe(engine::Fields<FLRideAutomatic_KLT4Platz>& fields)
{
    fields.Required("armEngineInput", &FLRideAutomatic_KLT4Platz::armEngineInput);
    fields.Required("loop", &FLRideAutomatic_KLT4Platz::loop);
}

engine::Routine FLRideAutomatic_KLT4Platz::run()
{
    // Here the opening pause belongs to the loop. The input stays at 0 for the last 25 seconds of
    // a cycle and the first 10 of the next, so the swing is without drive for 35 of the 70
    // seconds.
    while (true) {
        co_await engine::Seconds(10);
        armEngineInput->SetInputValue(0.5f);
        co_await engine::Seconds(10);
        armEngineInput->SetInputValue(1);
        co_await engine::Seconds(5);
        // Set only after five seconds at full input, and withdrawn ten seconds later.
        loop->value = true;
        co_await engine::Seconds(10);
        loop->value = false;
        armEngineInput->SetInputValue(1);
        co_await engine::Seconds(10);
        loop->value = false;
        armEngineInput->SetInputValue(0);
        co_await engine::Seconds(25);
    }
}
