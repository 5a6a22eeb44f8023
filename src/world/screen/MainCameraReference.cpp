/*
 * Shares one camera and its transform through static getters. Each component compares the shared
 * camera with its own every frame and publishes again if they differ.
 */
#include "world/screen/MainCameraReference.h"

using namespace engine;

namespace {

struct Published {
    Ref<Camera> camera;
    Ref<Transform> transform;
};

} // namespace

Camera* MainCameraReference::MainCamera()
{
    return Use<Published>().camera;
}

Transform* MainCameraReference::MainCameraTransform()
{
    return Use<Published>().transform;
}

void MainCameraReference::OnFrame()
{
    if (MainCamera() != myCam)
        publish();
}

void MainCameraReference::OnDestroy()
{
    // Another component may have published since, and its camera must stay.
    if (MainCamera() == myCam)
        Use<Published>() = {};
}

void MainCameraReference::publish() const
{
    Published& published = Use<Published>();
    published.camera = myCam;
    if (myCam)
        published.transform = myCam->GetTransform();
}
