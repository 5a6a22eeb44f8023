/*
 * Passes a setting on to the cameras found in the scenes, one by one.
 */
#include "foundation/settings/CameraSetting.h"

#include "foundation/settings/ObjectResolvingHelper.h"

void ICameraSetting::applyToAllCameras()
{
    for (const auto& camera : ObjectResolvingHelper::FindAllSceneCameras())
        ApplyToCamera(*camera);
}

void AbstractLevelCameraSetting::ApplyToCamera(engine::Camera& camera)
{
    // Without a valid level the camera keeps its present state.
    if (hasValidLevel())
        ModifyCamera(camera, SelectedLevel);
}
