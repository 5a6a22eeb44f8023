/*
 * Gathers reasons for a new reflection picture and limits how often one is taken. A clock that is
 * set, by way of BakeReflectionsWhenWeatherChanged, or a ride whose look changes, by way of
 * RideRuntimeBakingController, ends in RequestUpdate, which merely sets a flag.
 * ReflectionProbeUpdateController answers the flag in OnFrame. RemoveReflectionProbesOnMobile
 * stands apart and destroys probes.
 */
#include "world/environment/ReflectionUpdates.h"

#include "customization/parts/AppearanceChangeHub.h"
#include "ride/registry/Ride.h"

using namespace engine;

void ReflectionProbeUpdateController::Describe(Fields<ReflectionProbeUpdateController>& fields)
{
    fields.Optional("probe", &ReflectionProbeUpdateController::probe);
    fields.Optional("maximumUpdatesPerMinute", &ReflectionProbeUpdateController::maximumUpdatesPerMinute);
    fields.Optional("updateOnStart", &ReflectionProbeUpdateController::updateOnStart);
    fields.Optional("permaUpdate", &ReflectionProbeUpdateController::permaUpdate);
}

void ReflectionProbeUpdateController::OnStart()
{
    if (!probe)
        probe = FindComponent<ReflectionProbe>();
    if (updateOnStart)
        RequestUpdate();
}

void ReflectionProbeUpdateController::OnFrame()
{
    const bool wanted = updateRequested || permaUpdate;
    // Seconds since the last picture times the rate must exceed 1: at a rate of 0.5, a request
    // waits until more than 2 seconds have passed. A rate of 0 never gets there, and needs no
    // guard against division.
    if (probe && wanted && (Time::RealNow() - lastUpdateTime) * maximumUpdatesPerMinute > 1) {
        probe->Render();
        lastUpdateTime = Time::RealNow();
        updateRequested = false;
    }
}

void BakeReflectionsWhenWeatherChanged::OnDisable()
{
    // Still empty if this is disabled before the routine has found a clock.
    if (timeOfDayController)
        timeOfDayController->TimeDidChange.Unsubscribe(this);
}

Routine BakeReflectionsWhenWeatherChanged::listenToClock()
{
    co_await FindTimeOfDay(timeOfDayController, 0.2f);
    timeOfDayController->TimeDidChange.Subscribe(this, &BakeReflectionsWhenWeatherChanged::requestUpdate);
    // A time set before the subscription went unheard, so one picture is asked for now.
    requestUpdate();
}

void BakeReflectionsWhenWeatherChanged::requestUpdate() const
{
    if (auto* probeController = FindComponent<ReflectionProbeUpdateController>())
        probeController->RequestUpdate();
}

void RideRuntimeBakingController::OnEnable()
{
    hub = AppearanceChangeHub::MyHub(*this);
    reflectionController = rides::Ride::RootOf(*this).FindInChildren<ReflectionProbeUpdateController>();
    if (!hub)
        return;
    // The handler captures `this`, so OnDisable must disconnect it before the component goes. It
    // tests the controller at each message, since that may have gone since OnEnable.
    hub->Hub().Connect<AppearanceMessage::Changed>(this, [this] {
        if (reflectionController)
            reflectionController->RequestUpdate();
    });
}

void RideRuntimeBakingController::OnDisable()
{
    if (hub)
        hub->Hub().Disconnect<AppearanceMessage::Changed>(this);
}

void RemoveReflectionProbesOnMobile::Bake()
{
    // A probe may sit on this component's own object, whose destruction takes the component along.
    // The Ref is therefore asked at the end, rather than `this`.
    const Ref<Component> self = this;
    for (const Ref<ReflectionProbe>& probe : FindAllInChildren<ReflectionProbe>(Include::Inactive)) {
        // Destroying one probe's object also destroys any probes beneath it that come later in the
        // list.
        if (probe)
            DestroyNow(probe->GetObject());
    }
    DestroyNow(self.Get());
}
