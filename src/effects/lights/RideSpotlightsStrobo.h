#pragma once

#include "effects/lights/RideSpotlightColors.h"
#include "effects/lights/RideSpotlightsLightChange.h"

class RunningLightForGroup;

/// Flashes each spotlight on a phase of its own, while the lamp bodies of the two groups glow in turn. It needs a
/// controller and a colour change beside it.
class RideSpotlightsStrobo : public engine::Component, public ISpotlightsStrobo {
public:
    static void Describe(engine::Fields<RideSpotlightsStrobo>& fields);

    /// A second start takes the strobe's own state for the one to put back.
    void StartStrobo() override;
    /// Puts back what the last start found. Before the first start it does nothing.
    void StopStrobo() override;
    bool IsActive() const { return _isActive; }

    /// Seconds of game time that a spotlight stays dark between its flashes.
    float WaitInterval() const { return waitInterval; }
    void SetWaitInterval(float seconds) { waitInterval = seconds; }

    /// Raised at the end of each start and stop.
    engine::Event<bool> OnStrobeActivationChange;

protected:
    void OnStart() override;

private:
    struct Found {
        std::vector<engine::Color> oldColors;
        std::vector<bool> oldIsOns;
        bool oldChangeIsOn = false;
    };

    engine::Routine alternateGroups(int spotsCount);
    engine::Routine flash(engine::Ref<engine::Light> light);
    void setActive(bool active);

    static constexpr engine::Color stroboColor =
        RideSpotlightColors::ColorForName(RideSpotlightColors::ColorName::STROBE);

    float waitInterval = 0.00002f;

    engine::Ref<ISpotlightsController> controller;
    engine::Ref<RideSpotlightsLightChange> changeController;
    std::optional<Found> found;
    bool _isActive = false;
};

/// Pauses those of its ride's bulbs that ask for it while the strobe beside it runs. The strobe adds it.
class DisableRunningLightsWhileStrobe : public engine::Component {
public:
    /// Call it when a light's DeactivateOnStrobe has changed.
    void Refresh();

protected:
    void OnWake() override;

private:
    void pause();
    void resume();

    engine::Refs<RunningLightForGroup> runningLights;
    engine::Ref<RideSpotlightsStrobo> strobeControl;
};
