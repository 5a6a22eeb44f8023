#pragma once

#include "engine/render/ReflectionProbe.h"
#include "ride/registry/IBakeable.h"
#include "world/daytime/ITimeOfDayController.h"

class AppearanceChangeHub;

/// Has a reflection probe take a new picture on request, but not too often.
class ReflectionProbeUpdateController : public engine::Component {
public:
    static void Describe(engine::Fields<ReflectionProbeUpdateController>& fields);

    /// A request that comes too early waits, and all that wait are served by one picture.
    void RequestUpdate() { updateRequested = true; }
    /// Takes pictures as often as it may, unasked.
    bool PermaUpdate() const { return permaUpdate; }
    void SetPermaUpdate(bool on) { permaUpdate = on; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// By default the one beside it.
    engine::Ref<engine::ReflectionProbe> probe;
    /// Despite its name, the most pictures in a second of real time.
    float maximumUpdatesPerMinute = 1;
    bool updateOnStart = true;
    bool permaUpdate = false;

    bool updateRequested = false;
    double lastUpdateTime = 0;
};

/// Asks the controller beside it for a picture whenever the time of day is set.
class BakeReflectionsWhenWeatherChanged : public engine::Component {
protected:
    void OnStart() override { StartRoutine(listenToClock()); }
    void OnDisable() override;

private:
    engine::Routine listenToClock();
    void requestUpdate() const;

    engine::Ref<ITimeOfDayController> timeOfDayController;
};

/// Asks its ride's first controller for a picture whenever the ride's look changes.
class RideRuntimeBakingController : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<AppearanceChangeHub> hub;
    engine::Ref<ReflectionProbeUpdateController> reflectionController;
};

/// A step in preparing content for weak devices. It does nothing during play.
class RemoveReflectionProbesOnMobile : public engine::Component, public IBakeable {
public:
    /// Destroys the object of every reflection probe below it at once, and then itself.
    void Bake();
};
