/*
 * Adjusts cameras to their scene, screen or ride. Two components write their values once in
 * OnStart and then destroy themselves, and DistanceLayerCulling writes whenever it is flushed. The
 * last two subscribe to an event in OnEnable and leave it in OnDisable; they also apply the
 * present state right after subscribing, as the event tells only of later changes.
 */
#include "world/cameras/CameraSetup.h"

#include "ride/registry/ActiveRideRegistrar.h"
#include "world/cameras/RideCameraChange.h"
#include "world/screen/ScreenManager.h"

using namespace engine;
using rides::ActiveRideRegistrar;

namespace {

void clearOnlyDepth(Camera* camera)
{
    // Clearing depth alone keeps the colours that an earlier camera has drawn, so they remain
    // visible wherever this one draws nothing.
    if (camera)
        camera->clear = CameraClear::Depth;
}

} // namespace

void SetCamParamsOnStart::Describe(Fields<SetCamParamsOnStart>& fields)
{
    fields.Optional("takeClippingPlaneNear", &SetCamParamsOnStart::takeClippingPlaneNear);
    fields.Optional("takeClippingPlaneFar", &SetCamParamsOnStart::takeClippingPlaneFar);
    fields.Optional("clippingPlaneNear", &SetCamParamsOnStart::clippingPlaneNear);
    fields.Optional("clippingPlaneFar", &SetCamParamsOnStart::clippingPlaneFar);
}

void SetCamParamsOnStart::OnStart()
{
    // Inactive cameras are included because a camera may be off at the start, as those of a
    // CameraChange are.
    if (Camera* camera = FindInChildren<Camera>(Include::Inactive)) {
        // Each plane has its own switch: with only takeClippingPlaneNear set, the near plane
        // becomes 0.3 by default and the far plane stays as the camera has it.
        if (takeClippingPlaneNear)
            camera->nearPlane = clippingPlaneNear;
        if (takeClippingPlaneFar)
            camera->farPlane = clippingPlaneFar;
    } else {
        Log::Warning("{} has no camera", Path());
    }
    Destroy(this);
}

void SetLocalsForChildCam::Describe(Fields<SetLocalsForChildCam>& fields)
{
    fields.Optional("localStartPositionForChild", &SetLocalsForChildCam::localStartPositionForChild);
    fields.Optional("localEulersForChild", &SetLocalsForChildCam::localEulersForChild);
}

void SetLocalsForChildCam::OnStart()
{
    // Unlike in SetCamParamsOnStart, a camera that is switched off at this moment is passed over.
    if (const Camera* camera = FindInChildren<Camera>()) {
        camera->GetTransform().SetLocalPosition(localStartPositionForChild);
        camera->GetTransform().SetLocalEulerAngles(localEulersForChild);
    } else {
        Log::Warning("{} has no camera", Path());
    }
    Destroy(this);
}

void DistanceLayerCulling::CullDefinition::Describe(Fields<CullDefinition>& fields)
{
    fields.Required("layer", &CullDefinition::layer);
    fields.Required("distance", &CullDefinition::distance);
}

void DistanceLayerCulling::Describe(Fields<DistanceLayerCulling>& fields)
{
    fields.Optional("sphericCulling", &DistanceLayerCulling::sphericCulling);
    fields.Items("cullDefinitions", &DistanceLayerCulling::cullDefinitions);
}

void DistanceLayerCulling::FlushValues()
{
    Camera* camera = FindComponent<Camera>();
    if (!camera) {
        Log::Warning("{} has no camera", Path());
        return;
    }
    camera->sphericalCulling = sphericCulling;
    // Emptied first, so that a layer dropped from the definitions also loses the distance from an
    // earlier flush.
    camera->layerCullDistances = {};
    // The layer's index is the position in the array, so of two definitions for one layer the
    // later one wins.
    for (const CullDefinition& definition : cullDefinitions)
        camera->layerCullDistances[static_cast<std::size_t>(definition.layer.index)] = definition.distance;
}

void FocusCameraOnObject::OnEnable()
{
    // Kept in a member so that OnDisable leaves the same manager that was subscribed to here.
    screen = ScreenManager::instance();
    screen->ResolutionChanged.Subscribe(this, &FocusCameraOnObject::fitScreen);
    fitScreen();
}

void FocusCameraOnObject::OnDisable()
{
    if (screen)
        screen->ResolutionChanged.Unsubscribe(this);
}

void FocusCameraOnObject::fitScreen()
{
    const Resolution& size = screen->getResolution();
    if (Camera* camera = FindComponent<Camera>())
        camera->fieldOfView = size.height < size.width ? 50 : 80;
}

void ChangeNonWeatherCamsClearings::Describe(Fields<ChangeNonWeatherCamsClearings>& fields)
{
    fields.Optional("explicitChangeCamObjects", &ChangeNonWeatherCamsClearings::explicitChangeCamObjects);
}

void ChangeNonWeatherCamsClearings::OnEnable()
{
    ActiveRideRegistrar::Instance().OnActiveRideChanged.Subscribe(this,
                                                                  &ChangeNonWeatherCamsClearings::followActiveRide);
    followActiveRide();
}

void ChangeNonWeatherCamsClearings::OnStart()
{
    // The listed objects are handled once, in contrast to the ride's cameras, and only the first
    // active camera on or below each is changed.
    for (const Object* object : explicitChangeCamObjects) {
        if (object)
            clearOnlyDepth(object->FindInChildren<Camera>());
    }
}

void ChangeNonWeatherCamsClearings::OnDisable()
{
    // Existing may return null, and then there is nothing to unsubscribe from.
    if (ActiveRideRegistrar* registrar = ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void ChangeNonWeatherCamsClearings::followActiveRide()
{
    const rides::Ride* ride = ActiveRideRegistrar::Instance().ActiveRide();
    // Without an active ride, or for one without a RideCameraChange, nothing happens; cameras of
    // an earlier ride keep the clearing they were given.
    if (const auto* cameras = ride ? ride->FindInChildren<RideCameraChange>() : nullptr) {
        for (RideCamera* camera : cameras->AllRideCameras())
            clearOnlyDepth(camera->Camera());
    }
}
