#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Light;
}

/// A ride's spotlights, in numbered groups. Group g takes entry g of a list, or the last entry of a shorter list.
/// No list may be empty.
class ISpotlightsController {
public:
    virtual ~ISpotlightsController() = default;

    virtual const engine::Refs<engine::Light>& Spotlights() const = 0;
    virtual void SetColors(const std::vector<engine::Color>& colors) = 0;
    /// Without `setSpots` the states are only announced, and the lights stay as they are.
    virtual void SetOnState(const std::vector<bool>& on, bool setSpots) = 0;
    /// The stored lists themselves. Editing one changes no light until it is handed back to its setter.
    virtual std::vector<engine::Color>& GetColors() = 0;
    virtual std::vector<bool>& GetOnStates() = 0;
};

/// Steps the spotlights through a preset of colours. It sits on the controller's object.
class ISpotlightsLightChange {
public:
    virtual ~ISpotlightsLightChange() = default;
    virtual void StartLightChange() = 0;
    virtual void StopLightChange() = 0;
};

/// Flashes the spotlights, and afterwards puts back what it found. It sits on the controller's object.
class ISpotlightsStrobo {
public:
    virtual ~ISpotlightsStrobo() = default;
    virtual void StartStrobo() = 0;
    virtual void StopStrobo() = 0;
};
