#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The switch of the VR display mode. There is no headset runtime: by the configuration's section "virtualReality"
/// the mode shows either one flat view, or a side-by-side pair for a viewer. A service.
class VirtualReality {
public:
    struct Settings {
        static void Describe(Fields<Settings>& fields);

        bool stereo = false;
        /// Metres.
        float eyeDistance = 0.064f;
    };

    VirtualReality();

    bool enabled = false;
    Settings settings;
};

/// The head of someone in VR mode, on an object with a Camera and under the object that carries him. While the mode
/// is on, dragging turns it, and in stereo the camera becomes the left eye of a pair. Otherwise it does nothing.
class VirtualHead : public Component {
public:
    Status Validate() const override;

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    void followDrag(const Camera& camera);
    void showPair(Camera& left, bool on);

    Quaternion rest;
    /// Degrees of yaw and pitch: where the drag has pulled the view, and how far it has followed.
    Vector2 aim;
    Vector2 look;
    Vector2 lookVelocity;
    Ref<Object> rightEye;
};

} // namespace engine
