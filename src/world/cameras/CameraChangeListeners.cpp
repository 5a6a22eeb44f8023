/*
 * Has objects follow the camera that a CameraChange announces, by switching them on and off or by
 * moving them below it. Both components act only inside their event handlers, and as switching all
 * cameras off raises no event, they then keep their last state.
 */
#include "world/cameras/CameraChangeListeners.h"

#include "engine/scene/Search.h"

using namespace engine;

namespace {

CameraChange* findCameraChange(const Component& listener)
{
    CameraChange* found = FindLoaded<CameraChange>();
    if (!found)
        Log::Warning("{} finds no camera change to listen to", listener.Path());
    return found;
}

} // namespace

void OnlyShowWhenCertainCameraIsActive::Describe(Fields<OnlyShowWhenCertainCameraIsActive>& fields)
{
    fields.Required("camToShow", &OnlyShowWhenCertainCameraIsActive::camToShow);
    fields.Required("targeT", &OnlyShowWhenCertainCameraIsActive::targeT);
}

void OnlyShowWhenCertainCameraIsActive::OnStart()
{
    if (CameraChange* change = findCameraChange(*this)) {
        // Nothing is set at the time of subscribing, so targeT stays as it is until the next
        // camera change.
        change->OnCameraChange.Subscribe(this, [this](const Camera& camera) {
            if (targeT)
                targeT->SetActive(&camera == camToShow);
        });
    }
}

void ReparentObjectOnCameraChange::Describe(Fields<ReparentObjectOnCameraChange>& fields)
{
    fields.Optional("cameraChange", &ReparentObjectOnCameraChange::cameraChange);
    fields.Required("objectToMove", &ReparentObjectOnCameraChange::objectToMove);
}

void ReparentObjectOnCameraChange::OnStart()
{
    // OnEnable calls listen() for a reference that is already set, so only an empty one is
    // searched for and subscribed here. The result is kept, which lets a later OnEnable subscribe
    // again after OnDisable.
    if (!cameraChange) {
        cameraChange = findCameraChange(*this);
        listen();
    }
}

void ReparentObjectOnCameraChange::OnDisable()
{
    if (cameraChange)
        cameraChange->OnCameraChange.Unsubscribe(this);
}

void ReparentObjectOnCameraChange::listen()
{
    if (!cameraChange)
        return;
    cameraChange->OnCameraChange.Subscribe(this, [this](const Camera& camera) {
        if (objectToMove)
            objectToMove->SetParent(&camera.GetTransform(), Keep::LocalPose);
    });
}
