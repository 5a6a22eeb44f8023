/*
 * Switches cameras by turning off both variants of each entry, then turning on one and announcing
 * it. An index picks the variant by the screen's orientation at the time of the call, so turning
 * the screen later changes nothing until the next call.
 */
#include "world/cameras/CameraChange.h"

#include "engine/core/Lists.h"
#include "world/screen/ScreenManager.h"

using namespace engine;

void CameraChange::CameraInformation::Describe(Fields<CameraInformation>& fields)
{
    fields.Required("landscapeCamera", &CameraInformation::landscapeCamera);
    fields.Optional("portraitCamera", &CameraInformation::portraitCamera);
}

void CameraChange::Describe(Fields<CameraChange>& fields)
{
    fields.Items("cameraInfos", &CameraChange::cameraInfos);
}

void CameraChange::activateCam(Camera* cam)
{
    for (const CameraInformation& info : cameraInfos) {
        for (Camera* camera : {info.landscapeCamera.Get(), info.portraitCamera.Get()}) {
            if (camera)
                camera->GetObject().SetActive(false);
        }
    }
    if (cam) {
        cam->GetObject().SetActive(true);
        // Raised last, so that listeners find the new camera already switched on.
        OnCameraChange.Raise(*cam);
    }
}

void CameraChange::activateCam(int index)
{
    if (IsIndex(cameraInfos, index))
        activateCam(camForIndex(index));
}

Camera* CameraChange::camForIndex(int index) const
{
    // Does not check the index; the caller has to do so first, as activateCam does with IsIndex.
    const CameraInformation& info = cameraInfos[static_cast<std::size_t>(index)];
    const bool upright = ScreenManager::instance().currentScreenOrientation() == ScreenOrientation::Portrait;
    return upright && info.portraitCamera ? info.portraitCamera : info.landscapeCamera;
}
