/*
 * Animates a set of lights frame by frame, either fading them through a ring of five colours or
 * lighting them one after another in white. Both modes share the countdown nextChange: once it has
 * run out, the next frame takes a step and refills it. Colour changes and joint switching also go
 * out as events, so that listeners can follow along. A pause stops the work in OnFrame and leaves
 * the lights as they are.
 */
#include "effects/lights/LightController.h"

#include "effects/lights/RideSpotlightColors.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"

using namespace engine;

namespace {

constexpr Color soft(Color pure)
{
    // Keeps 30 percent white: pure red 1, 0, 0 becomes 1, 0.3, 0.3.
    return Lerp(Color::White, pure, 0.7f);
}

constexpr std::array Colors{Color::White, soft(Color::Red), soft(Color::Green), soft(Color::Blue),
                            soft(RideSpotlightColors::ColorForName(RideSpotlightColors::ColorName::YELLOW))};

Color colorAt(int index)
{
    // Wraps round, so index 5 is white again. The index must not be negative.
    return Colors[index % Count(Colors)];
}

} // namespace

void LightController::Describe(Fields<LightController>& fields)
{
    fields.Required("spots", &LightController::spots);
    fields.Optional("timeForChangeInSeconds", &LightController::timeForChangeInSeconds);
    fields.Optional("timeForStrobeChangeInSeconds", &LightController::timeForStrobeChangeInSeconds);
    fields.Optional("pause", &LightController::pause);
    fields.Optional("hardFading", &LightController::hardFading);
    fields.Optional("colorChanged", &LightController::ColorChanged);
    fields.Optional("lightStatusChanged", &LightController::LightStatusChanged);
    fields.Operation("SetStrobeMode", &LightController::SetStrobeMode);
    fields.Operation("activateFading", &LightController::activateFading);
    fields.Operation("chooseColor", &LightController::chooseColor);
    fields.Operation("disableLights", &LightController::disableLights);
}

void LightController::SetStrobeMode(bool on)
{
    _strobeMode = on;
    // The chase leaves at most one light on, so the others must come back before fading goes on.
    if (!on)
        enableAll(true);
    pause = false;
    // Makes the next frame take a step at once, in either mode.
    nextChange = 0;
}

void LightController::activateFading(bool hard)
{
    _strobeMode = false;
    enableAll(true);
    hardFading = hard;
    pause = false;
}

void LightController::chooseColor(int index)
{
    enableAll(true);
    // An index outside 0 to 4 has switched the lights on, but keeps their colours.
    if (IsIndex(Colors, index))
        colorAll(Colors[index]);
}

Color LightController::getColor() const
{
    return !spots.empty() && spots.front() ? spots.front()->color : Color::Black;
}

void LightController::OnWake()
{
    currentColor = 0;
    nextChange = timeForStrobeChangeInSeconds;
    enableAll(true);
}

void LightController::OnFrame()
{
    if (!pause)
        _strobeMode ? chase() : fade();
}

void LightController::chase()
{
    colorAll(Color::White);
    // All lights go off first, even when no step is due, and then the current one comes on again.
    // Listeners therefore hear white and off in every frame of the chase.
    enableAll(false);
    // Must come before the remainder below, which would divide by zero.
    if (spots.empty())
        return;
    if (nextChange <= 0) {
        currentStrobeLight = (currentStrobeLight + 1) % Count(spots);
        nextChange = timeForStrobeChangeInSeconds;
    }
    if (Light* light = spots[currentStrobeLight])
        light->SetEnabled(true);
    nextChange -= Time::Delta();
}

// Touches colours only, so lights that disableLights switched off stay dark.
void LightController::fade()
{
    if (nextChange <= 0) {
        currentColor = (currentColor + 1) % Count(Colors);
        nextChange = timeForChangeInSeconds;
    }
    if (hardFading) {
        colorAll(colorAt(currentColor));
    } else {
        // Runs from 0 to 1 as the countdown falls: with a time of 1 and 0.25 left it is 0.75. Each
        // light is one colour ahead of the one before it. When currentColor steps on, a light
        // starts from the colour it was just heading for, so there is no jump.
        const float progress = InverseLerp(timeForChangeInSeconds, 0, nextChange);
        for (int k = 0; k < Count(spots); ++k) {
            if (spots[k])
                spots[k]->color = Lerp(colorAt(currentColor + k), colorAt(currentColor + k + 1), progress);
        }
        // The unblended colour that the last light is heading for: with two lights and
        // currentColor 0, soft green.
        ColorChanged.Raise(colorAt(currentColor + Count(spots)));
    }
    nextChange -= hardFading ? Time::Delta() / 2 : Time::Delta();
}

void LightController::enableAll(bool on)
{
    for (Light& light : Living(spots))
        light.SetEnabled(on);
    LightStatusChanged.Raise(on);
}

void LightController::colorAll(Color color)
{
    for (Light& light : Living(spots))
        light.color = color;
    ColorChanged.Raise(color);
}
