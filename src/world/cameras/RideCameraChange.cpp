/*
 * Collects the ride's cameras on waking and hands their engine cameras to a CameraChange that it
 * adds to its own object. A request switches the objects and calls that component; its
 * OnCameraChange event leads back to noteSwitch, which alone records the current camera. A change
 * of the active ride to none switches all cameras off.
 */
#include "world/cameras/RideCameraChange.h"

#include "ride/registry/ActiveRideRegistrar.h"
#include "world/cameras/CameraChange.h"

#include <algorithm>

using namespace engine;
using rides::ActiveRideRegistrar;

Refs<RideCamera> RideCameraChange::RideCamerasOfType(RideCamera::RideCameraType type) const
{
    Refs<RideCamera> cameras = AllRideCameras();
    std::erase_if(cameras, [type](const RideCamera* camera) { return camera->Type() != type; });
    return cameras;
}

Refs<RideCamera> RideCameraChange::AllRideCameras() const
{
    Refs<RideCamera> cameras;
    for (AbstractRideCamera* any : rideCameras) {
        // The cast yields null for a customization camera and for a reference that is gone, so
        // both drop out.
        if (auto* camera = dynamic_cast<RideCamera*>(any))
            cameras.emplace_back(camera);
    }
    return cameras;
}

void RideCameraChange::ActivateRideCamera(AbstractRideCamera* cam)
{
    // All go off first, so at most the requested one is left on. The current camera is not cleared
    // here, even for null.
    for (AbstractRideCamera* camera : rideCameras) {
        if (camera)
            camera->GetObject().SetActive(false);
    }
    if (cam && camChange) {
        cam->GetObject().SetActive(true);
        camChange->activateCam(cam->Camera());
    }
}

void RideCameraChange::OnWake()
{
    rideCameras = FindAllInChildren<AbstractRideCamera>();
    std::vector<CameraChange::CameraInformation> infos;
    for (AbstractRideCamera* camera : rideCameras) {
        if (!camera->Camera())
            Log::Warning("{} has no camera", camera->Path());
        infos.push_back({camera->Camera(), nullptr});
    }
    camChange = GetObject().Add<CameraChange>();
    camChange->SetCameraInfos(std::move(infos));
}

void RideCameraChange::OnEnable()
{
    if (camChange)
        camChange->OnCameraChange.Subscribe(this, &RideCameraChange::noteSwitch);
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this, &RideCameraChange::followActiveRide);
}

void RideCameraChange::OnDisable()
{
    if (camChange)
        camChange->OnCameraChange.Unsubscribe(this);
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void RideCameraChange::followActiveRide()
{
    const ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing();
    if (registrar && !registrar->ActiveRide())
        ActivateRideCamera(nullptr);
}

void RideCameraChange::noteSwitch(Camera& camera)
{
    const auto owner = std::ranges::find_if(
        rideCameras, [&](AbstractRideCamera* candidate) { return candidate && candidate->Camera() == &camera; });
    if (owner == rideCameras.end()) {
        Log::Warning("{} is not a camera of {}", camera.Path(), Path());
        return;
    }
    // Listeners are told before the field changes, so they can still read the previous camera; a
    // repeat of the same camera raises nothing.
    if (owner->Get() != currentCamera)
        OnCameraChanged.Raise(*owner);
    currentCamera = *owner;
    // A customization camera fails this cast, which keeps the view to return to.
    if (auto* rideCamera = dynamic_cast<RideCamera*>(owner->Get()))
        lastActiveRideCam = rideCamera;
}
