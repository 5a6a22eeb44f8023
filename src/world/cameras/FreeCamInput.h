#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
class CameraRig;
} // namespace engine

/// Decides whether a drag or a pinch is meant for the view, and runs the rig beside it, if any, only then.
/// One must be active for any view to turn or zoom; disabling it locks its camera.
class FreeCamInput : public engine::Component {
public:
    /// True while the primary button or a touch is held, and neither the display nor a console has it.
    static bool allowMovement();

protected:
    void OnStart() override;
    void OnFrame() override { gateRig(); }
    void OnLateFrame() override;
    void OnDisable() override { gateRig(); }

private:
    void gateRig() const;

    engine::Ref<engine::CameraRig> abstractRigCam;
};

/// Changes the field of view of the camera on or below its object by a pinch, or by the wheel.
class ZoomableCamera : public engine::Component {
public:
    static void Describe(engine::Fields<ZoomableCamera>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Degrees.
    float minFOV = 10;
    float maxFOV = 60;

    engine::Ref<engine::Camera> cam;
};
