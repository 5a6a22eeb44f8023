#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Search.h"

/// What a setting must reach: everything in the loaded scenes, switched on or not, but no template.
namespace ObjectResolvingHelper {

template <class T>
engine::Refs<T> FindAllSceneObject()
{
    return engine::FindAllLoaded<T>(engine::Include::Inactive);
}

inline engine::Refs<engine::Camera> FindAllSceneCameras()
{
    return FindAllSceneObject<engine::Camera>();
}

inline engine::Refs<engine::Light> FindAllSceneLights()
{
    return FindAllSceneObject<engine::Light>();
}

} // namespace ObjectResolvingHelper
