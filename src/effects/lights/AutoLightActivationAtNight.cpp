/*
 * Switches the park's lamps and the spotlights of idle rides by the hour. A change of time or a
 * newly loaded chunk leads to applyTime, which replaces any switching still under way with a new
 * pass.
 */
#include "effects/lights/AutoLightActivationAtNight.h"

#include "effects/lights/RideLightsController.h"
#include "effects/lights/RideSpotlightColors.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;
using rides::Ride;

namespace {

constexpr float LongestDelay = 2;

Color randomSpotlightColor()
{
    using RideSpotlightColors::NamesToColors;
    return NamesToColors[Random::Index(NamesToColors.size())].second;
}

void switchIdleRides(bool on)
{
    const Ride* operated = rides::ActiveRideRegistrar::Instance().ActiveRide();
    ForEachLoaded<RideLightsController>([&](RideLightsController& spotlights) {
        // The operator keeps control of the active ride's spotlights. With no active ride, the
        // controllers of all loaded rides are switched.
        if (Ride::AssociatedRide(spotlights) != operated) {
            spotlights.SetColors({randomSpotlightColor(), randomSpotlightColor()});
            spotlights.SetOnState({on, on}, true);
        }
    });
}

bool isNightLamp(const Light& light)
{
    const bool inBooth = light.Name().find("ControlBooth_Int") != std::string::npos;
    // Lamps that belong to a ride are left alone, except those inside a control booth.
    return light.type != LightType::Sun && (inBooth || !Ride::AssociatedRide(light));
}

Routine switchSoon(Ref<Light> light, bool on)
{
    co_await Seconds(Random::Range(0.0f, LongestDelay));
    // The lamp may have been unloaded during the delay.
    if (light)
        light->SetEnabled(on);
}

} // namespace

Routine AutoLightActivationAtNight::listenToClock()
{
    co_await FindTimeOfDay(timeOfDayController, 0.3f);
    timeOfDayController->TimeDidChange.Subscribe(this, &AutoLightActivationAtNight::applyTime);
    ChunkLoadStateNotifier::Instance().ChunkStateChanged.Subscribe(this, [this](const auto&, bool loaded) {
        if (loaded)
            applyTime();
    });
    // Must stay last: applyTime stops this component's routines, possibly including this one.
    applyTime();
}

void AutoLightActivationAtNight::applyTime()
{
    if (!timeOfDayController)
        return;
    const int hour = timeOfDayController->CurrentHour();
    StopAllRoutines();
    // Hours 20 to 7 count as night; 8 and 19 are day.
    StartRoutine(switchPark(hour < 8 || hour >= 20));
}

Routine AutoLightActivationAtNight::switchPark(bool on)
{
    // A further call during this wait starts it afresh, so a burst of loading chunks ends in one
    // pass.
    co_await Seconds(0.25f);
    switchIdleRides(on);
    for (Light* light : FindAllLoaded<Light>()) {
        if (isNightLamp(*light))
            StartRoutine(switchSoon(light, on));
    }
}
