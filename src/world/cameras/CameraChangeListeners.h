#pragma once

#include "world/cameras/CameraChange.h"

/// Switches an object on whenever the scene's first CameraChange shows one camera, and off for any other.
class OnlyShowWhenCertainCameraIsActive : public engine::Component {
public:
    static void Describe(engine::Fields<OnlyShowWhenCertainCameraIsActive>& fields);

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Camera> camToShow;
    engine::Ref<engine::Object> targeT;
};

/// Hangs an object below each camera that is switched to, at the same local pose.
class ReparentObjectOnCameraChange : public engine::Component {
public:
    static void Describe(engine::Fields<ReparentObjectOnCameraChange>& fields);

protected:
    void OnEnable() override { listen(); }
    void OnStart() override;
    void OnDisable() override;

private:
    void listen();

    /// By default the scene's first.
    engine::Ref<CameraChange> cameraChange;
    engine::Ref<engine::Transform> objectToMove;
};
