/*
 * Keeps a ride's spotlights in numbered groups and applies colours, on-states and brightness to
 * them. OnStart collects the lights, sorts them by group and then sets the first values through
 * the public setters, so listeners that have already subscribed hear them. The setters for colours
 * and states store the whole list, then go through the groups, change their lights, post an
 * appearance change and raise an event.
 */
#include "effects/lights/RideLightsController.h"

#include "customization/parts/AppearanceChangeHub.h"
#include "effects/lights/RideSpotlightColors.h"
#include "engine/render/Light.h"

#include <algorithm>

using namespace engine;

namespace {

template <class T>
T entryFor(int group, const std::vector<T>& list)
{
    // With the list green, red, group 0 takes green, and groups 1 and 5 take red. For an empty
    // list size() - 1 would wrap round and the index would run past the end, so both callers
    // return early on one.
    return list[std::min(list.size() - 1, static_cast<std::size_t>(group))];
}

} // namespace

void RideLightInformation::Describe(Fields<RideLightInformation>& fields)
{
    fields.Optional("group", &RideLightInformation::group);
}

Status RideLightInformation::Validate() const
{
    // entryFor converts the number to an unsigned type, where a negative one would turn huge and
    // pick the last entry.
    if (group < 0)
        return Fail("group must not be negative");
    return {};
}

void RideLightsController::SetColors(const std::vector<Color>& colors)
{
    if (colors.empty())
        return;
    setColors = colors;
    for (const Group& group : grouping) {
        const Color color = entryFor(group.number, setColors);
        for (Light* light : group.lights) {
            if (light)
                light->color = color;
        }
        postAppearanceChange();
        OnColorChanged.Raise(group.number, color);
    }
}

void RideLightsController::SetOnState(const std::vector<bool>& on, bool setSpots)
{
    if (on.empty())
        return;
    // Stored even when the lights are left alone, so GetOnStates gives the announced states, not
    // necessarily those of the lights.
    setIsOns = on;
    for (const Group& group : grouping) {
        const bool isOn = entryFor(group.number, setIsOns);
        if (setSpots) {
            for (Light* light : group.lights) {
                if (light)
                    light->SetEnabled(isOn);
            }
            postAppearanceChange();
        }
        OnStateChanged.Raise(group.number, isOn);
    }
}

void RideLightsController::SetIntensity(float value)
{
    intensity = value;
    for (std::size_t i = 0; i < spotlights.size(); ++i) {
        // Starts from the authored value, so calls do not add up: 2 at a factor of 0.5 gives 1,
        // however often it is set.
        if (spotlights[i])
            spotlights[i]->intensity = initialIntensities[i] * value;
    }
}

void RideLightsController::OnStart()
{
    for (const RideLightInformation* information : FindAllInChildren<RideLightInformation>()) {
        Light* light = information->FindComponent<Light>();
        if (!light)
            continue;
        // Both lists grow together, after the check for a light, because SetIntensity pairs them
        // by index.
        spotlights.emplace_back(light);
        initialIntensities.push_back(light->intensity);
        const auto known = std::ranges::find(grouping, information->Group(), &Group::number);
        Group& group = known != grouping.end() ? *known : grouping.emplace_back(Group{information->Group(), {}});
        group.lights.emplace_back(light);
    }
    changeHub = AppearanceChangeHub::MyHub(*this);

    using namespace RideSpotlightColors;
    // The setters need the finished grouping and the hub, so they come last. Group 0 turns green,
    // the others red.
    SetColors({ColorForName(ColorName::GREEN), ColorForName(ColorName::RED)});
    SetOnState({false, false}, true);
    SetIntensity(1);
}

void RideLightsController::postAppearanceChange() const
{
    if (changeHub)
        changeHub->Hub().Post(AppearanceMessage::Changed{});
}
