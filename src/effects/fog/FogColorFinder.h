#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
}
class RideLightsController;
class SpotlightController;

/// Mixes the colours of its ride's lights into one tint for the fog machines below it. It sits beside the ride's
/// RideLightsController, and removes itself at the end of its first frame, so the fog keeps that frame's tint.
class FogColorFinder : public engine::Component {
public:
    static void Describe(engine::Fields<FogColorFinder>& fields);

    engine::Color OutputColor() const { return outputColor; }
    void SetOutputColor(engine::Color color) { outputColor = color; }

    engine::Event<engine::Color> OnFogColorChanged;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine findNightLight();

    float fogPostWhitenPercent = 0.5f;
    float movingHeadStrength = 0.4f;
    float nightlightStrength = 5;
    float spotlightStrength = 0.8f;

    engine::Ref<RideLightsController> rideLightsController;
    engine::Refs<SpotlightController> movingHeads;
    engine::Ref<engine::Light> nightLight;
    /// As the controller last announced them.
    std::vector<engine::Color> spotlightColors;
    std::vector<bool> spotlightOns;
    engine::Color outputColor = engine::Color::White;
};
