/*
 * Binds a key to one camera of the ride while that ride is the active one. Start-up resolves the
 * ride, its camera switcher and the camera, then listens for changes of the active ride. Key down
 * remembers the current camera and shows the chosen one; key up goes back.
 */
#include "world/cameras/TemporaryCameraActivation.h"

#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"

using namespace engine;
using rides::ActiveRideRegistrar;

namespace {

RideCamera* findOperatorCamera(const rides::Ride& ride)
{
    // Ride cameras are switched off while not shown, so inactive objects must be searched too.
    for (RideCamera* camera : ride.FindAllInChildren<RideCamera>(Include::Inactive)) {
        if (camera->GetObject().Tag() == "pultcam")
            return camera;
    }
    return nullptr;
}

} // namespace

void TemporaryCameraActivation::Describe(Fields<TemporaryCameraActivation>& fields)
{
    fields.Optional("cameraToActivate", &TemporaryCameraActivation::cameraToActivate);
    fields.Optional("mappingKey", &TemporaryCameraActivation::mappingKey);
}

void TemporaryCameraActivation::OnStart()
{
    myRide = rides::Ride::AssociatedRide(*this);
    if (myRide) {
        cameraChange = myRide->FindComponent<RideCameraChange>();
        if (!cameraToActivate)
            cameraToActivate = findOperatorCamera(*myRide);
    }
    if (!cameraChange || !cameraToActivate) {
        Log::Warning("{} finds no ride with a camera to show", Path());
        return;
    }
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this, &TemporaryCameraActivation::followActiveRide);
    // The event reports only later changes, so a ride that is already active is handled here.
    followActiveRide();
}

void TemporaryCameraActivation::followActiveRide()
{
    const rides::Ride* active = ActiveRideRegistrar::Instance().ActiveRide();
    if (!active) {
        // The mapping is removed only when no ride is active. If another ride is active, its own
        // component may have mapped the same key.
        if (KeyboardInputProcessor* keys = KeyboardInputProcessor::Existing())
            keys->RemoveKeyMapping(mappingKey);
    } else if (active == myRide) {
        KeyboardInputProcessor::Instance().UpdateKeyMapping(
            this, {.key = mappingKey, .onKeyDown = [this] { showFocus(); }, .onKeyUp = [this] { endFocus(); }});
    }
}

void TemporaryCameraActivation::showFocus()
{
    if (!cameraChange)
        return;
    lastCamera = cameraChange->CurrentCamera();
    cameraChange->ActivateRideCamera(cameraToActivate);
}

void TemporaryCameraActivation::endFocus()
{
    // If another camera was chosen while the key was down, that choice stands and the release does
    // nothing.
    if (cameraChange && cameraChange->CurrentCamera() == cameraToActivate)
        cameraChange->ActivateRideCamera(lastCamera);
}
