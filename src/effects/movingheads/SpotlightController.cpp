/*
 * Carries a lamp's settings by events from the controller to a Light on another object.
 * SpotlightController's OnStart prepares the light and then adds the pivot. The pivot's OnStart
 * subscribes itself and the light, then sets each setting to the value it already has, so the
 * starting state travels the same path as later changes.
 */
#include "effects/movingheads/SpotlightController.h"

#include "engine/content/Fields.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

constexpr float SpotIntensity = 4;

/// For as long as the light lives.
template <class T>
void Follow(Light& light, T Light::*setting, Event<T>& changed)
{
    changed.Subscribe(&light, [&light, setting](const T& value) { light.*setting = value; });
}

} // namespace

void SpotlightController::Describe(Fields<SpotlightController>& fields)
{
    fields.Required("attachment", &SpotlightController::attachment);
    fields.Optional("cookieList", &SpotlightController::cookieList);
    fields.Optional("cookieRotation", &SpotlightController::cookieRotation);
    fields.Optional("spotlightAngle", &SpotlightController::spotlightAngle);
    fields.Optional("spotlightColor", &SpotlightController::spotlightColor);
    fields.Optional("spotlightCookie", &SpotlightController::spotlightCookie);
    fields.Optional("spotlightOn", &SpotlightController::spotlightOn);
    fields.Optional("spotlightRange", &SpotlightController::spotlightRange);
}

void SpotlightController::SetCookieIndex(int index)
{
    // The index is kept as given, so CookieIndex can return a number for which the list has no
    // cookie.
    cookieIndex = index;
    SetSpotlightCookie(cookieList ? cookieList->CookieAt(index) : nullptr);
}

void SpotlightController::OnStart()
{
    if (!attachment)
        return;
    attachment->SetName("Spotlight (Created)");
    Light& light = attachment->FindOrAdd<Light>();
    // Type and intensity are overwritten even on a light that was already there. Only a beam of 0
    // or less is replaced: 0.4 stays 0.4.
    light.type = LightType::Spot;
    light.intensity = SpotIntensity;
    if (light.beam <= 0)
        light.beam = 1;
    // Added after the light, because the pivot searches for that light when it starts and would
    // otherwise subscribe nothing to it.
    attachment->Add<MovingHeadSpotlightPivot>();
}

void MovingHeadSpotlightPivot::OnStart()
{
    auto* controller = FindInParents<SpotlightController>();
    if (!controller)
        return;
    // Stands outside the test for a light, so the pivot turns even without one.
    controller->OnCookieRotationChanged.Subscribe(this, [this](float degrees) { turnTo(degrees); });
    if (auto* spotlight = FindInParents<Light>()) {
        Follow(*spotlight, &Light::range, controller->OnSpotlightRangeChanged);
        Follow(*spotlight, &Light::spotAngle, controller->OnSpotlightAngleChanged);
        Follow(*spotlight, &Light::color, controller->OnSpotlightColorChanged);
        Follow(*spotlight, &Light::cookie, controller->OnSpotlightCookieChanged);
        controller->OnSpotlightOnChanged.Subscribe(spotlight, &Light::SetEnabled);
    }
    // The setters raise their events without comparing old and new, so these calls do reach the
    // subscribers. They must follow the subscriptions, or the light would keep its own values
    // until the next change.
    controller->SetDeviceRotation(controller->DeviceRotation());
    controller->SetDeviceWidth(controller->DeviceWidth());
    controller->SetCurrentColor(controller->CurrentColor());
    controller->SetSpotlightCookie(controller->SpotlightCookie());
    controller->SetDeviceOn(controller->DeviceOn());
    controller->SetDeviceRange(controller->DeviceRange());
}

void MovingHeadOriginLight::OnWake()
{
    // Raises nothing itself: the first colour arrives with the next SetCurrentColor, such as the
    // one in the pivot's OnStart.
    auto* pointLight = FindComponent<Light>();
    if (auto* controller = FindInParents<SpotlightController>(); controller && pointLight)
        Follow(*pointLight, &Light::color, controller->OnSpotlightColorChanged);
}
