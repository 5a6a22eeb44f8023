/*
 * Collects the colours and strengths of a ride's lamps and moving heads, and has ColorMixer blend
 * them into the fog's tint. OnStart subscribes to the lamp controller and gathers the heads;
 * OnFrame builds two parallel lists from them, mixes, and raises the result.
 */
#include "effects/fog/FogColorFinder.h"

#include "effects/fog/ColorMixer.h"
#include "effects/lights/RideLightsController.h"
#include "effects/movingheads/SpotlightController.h"
#include "engine/content/Fields.h"
#include "engine/core/Living.h"
#include "engine/render/Light.h"
#include "engine/scene/Search.h"
#include "ride/registry/Ride.h"
#include "world/daytime/SimpleTimeOfDay.h"

using namespace engine;

void FogColorFinder::Describe(Fields<FogColorFinder>& fields)
{
    fields.Optional("fogPostWhitenPercent", &FogColorFinder::fogPostWhitenPercent);
    fields.Optional("movingHeadStrength", &FogColorFinder::movingHeadStrength);
    fields.Optional("nightlightStrength", &FogColorFinder::nightlightStrength);
    fields.Optional("spotlightStrength", &FogColorFinder::spotlightStrength);
}

void FogColorFinder::OnStart()
{
    Destroy(*this);
    StartRoutine(findNightLight());
    rideLightsController = FindComponent<RideLightsController>();
    if (rideLightsController) {
        // The handlers copy colours and on states separately, and nothing else fills the two
        // lists. They have to agree in length, because MixColors answers white to lists that
        // differ.
        rideLightsController->OnColorChanged.Subscribe(this,
                                                       [this] { spotlightColors = rideLightsController->GetColors(); });
        rideLightsController->OnStateChanged.Subscribe(this,
                                                       [this] { spotlightOns = rideLightsController->GetOnStates(); });
    }
    // Inactive heads are gathered too, since OnFrame checks for itself which ones are active and
    // on.
    movingHeads = rides::Ride::RootOf(*this).FindAllInChildren<SpotlightController>(Include::Inactive);
}

void FogColorFinder::OnFrame()
{
    std::vector<Color> colorsToMix = spotlightColors;
    std::vector<float> colorStrengths;
    // A lamp that is off gets strength 0 instead of being left out, so that each strength stays at
    // the index of its colour. A lit one at intensity 0.5 gets 0.4 with the default
    // spotlightStrength of 0.8.
    for (const bool on : spotlightOns)
        colorStrengths.push_back(on && rideLightsController ? rideLightsController->Intensity() * spotlightStrength
                                                            : 0);
    // Appends to both lists at once, which keeps them parallel.
    const auto add = [&](Color color, float strength) {
        colorsToMix.push_back(color);
        colorStrengths.push_back(strength);
    };
    if (nightLight)
        add(Color::Black, nightlightStrength * nightLight->intensity);
    for (const SpotlightController& head : Living(movingHeads))
        if (head.GetObject().IsActive() && head.DeviceOn())
            add(head.CurrentColor(), movingHeadStrength);

    outputColor = ColorMixer::MixColors(colorsToMix, colorStrengths, fogPostWhitenPercent);
    // Raised whether or not the colour differs from the last one.
    OnFogColorChanged.Raise(outputColor);
}

Routine FogColorFinder::findNightLight()
{
    co_await NextFrame();
    while (!FindLoaded<SimpleTimeOfDay>())
        co_await Seconds(0.2f);
    if (const Object* sun = FindObject("Sunlight"))
        nightLight = sun->FindComponent<Light>();
}
