#pragma once

#include "engine/render/Camera.h"

/// Publishes the camera beside it as the player's view. Of several enabled ones, the last in a frame wins.
class MainCameraReference : public engine::Component {
public:
    /// Null before the first is enabled, and once the published one is destroyed. Disabling it clears neither.
    static engine::Camera* MainCamera();
    static engine::Transform* MainCameraTransform();

protected:
    void OnWake() override { myCam = FindComponent<engine::Camera>(); }
    void OnEnable() override { publish(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    void publish() const;

    engine::Ref<engine::Camera> myCam;
};
