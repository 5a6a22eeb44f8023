#pragma once

#include "effects/lights/ISpotlightsController.h"
#include "engine/scene/Component.h"

class AppearanceChangeHub;

/// Both carry a group's number. They are raised for each group by every set, also when nothing changes.
class ISpotlightsEvents {
public:
    virtual ~ISpotlightsEvents() = default;

    engine::Event<int, engine::Color> OnColorChanged;
    engine::Event<int, bool> OnStateChanged;
};

/// Makes the light beside it one of its ride's spotlights.
class RideLightInformation : public engine::Component {
public:
    static void Describe(engine::Fields<RideLightInformation>& fields);
    engine::Status Validate() const override;

    int Group() const { return group; }

private:
    int group = 0;
};

/// The one way to change the spotlights that are active below it at its start. They begin green and red, and off.
class RideLightsController : public engine::Component, public ISpotlightsController, public ISpotlightsEvents {
public:
    const engine::Refs<engine::Light>& Spotlights() const override { return spotlights; }
    void SetColors(const std::vector<engine::Color>& colors) override;
    void SetOnState(const std::vector<bool>& on, bool setSpots) override;
    std::vector<engine::Color>& GetColors() override { return setColors; }
    std::vector<bool>& GetOnStates() override { return setIsOns; }

    /// A factor on the authored intensities.
    float Intensity() const { return intensity; }
    void SetIntensity(float value);

protected:
    void OnStart() override;

private:
    struct Group {
        int number;
        engine::Refs<engine::Light> lights;
    };

    void postAppearanceChange() const;

    engine::Refs<engine::Light> spotlights;
    /// One for each spotlight.
    std::vector<float> initialIntensities;
    /// In the order in which the groups were first met.
    std::vector<Group> grouping;
    engine::Ref<AppearanceChangeHub> changeHub;
    float intensity = 1;
    std::vector<engine::Color> setColors;
    std::vector<bool> setIsOns;
};
