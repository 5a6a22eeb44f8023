/*
 * Adds the camera components to the registry that the caller passes in. Abstract bases such as
 * AbstractRideCamera are left out, and only concrete classes are listed.
 */
#include "world/cameras/Register.h"

#include "engine/content/ClassRegistry.h"
#include "world/cameras/CameraChangeListeners.h"
#include "world/cameras/CameraSetup.h"
#include "world/cameras/CameraWallClipProtection.h"
#include "world/cameras/DragCameras.h"
#include "world/cameras/FreeCamInput.h"
#include "world/cameras/FreeCamMovement.h"
#include "world/cameras/TemporaryCameraActivation.h"

void RegisterCameraClasses(engine::ClassRegistry& classes)
{
    namespace Free = Quillon::Appearance::CameraUtility::Free;
    // RideCamera, CustomizationCamera and RideCameraChange are defined in headers that
    // TemporaryCameraActivation.h brings in, so that include serves more than its own class.
    classes.Add<RideCamera, CustomizationCamera, CameraChange, RideCameraChange, TemporaryCameraActivation>();
    classes.Add<OnlyShowWhenCertainCameraIsActive, ReparentObjectOnCameraChange, ChangeNonWeatherCamsClearings>();
    classes.Add<SetCamParamsOnStart, SetLocalsForChildCam, DistanceLayerCulling, FocusCameraOnObject>();
    classes.Add<FreeCamInput, ZoomableCamera, Free::LookAroundCamera, Free::OrbitCamera, SwipeCamera, OmniCamera>();
    classes.Add<FreeCamMovement, ClampTransformInBounds, CameraWallClipProtection>();
}
