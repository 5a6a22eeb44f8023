#pragma once

#include "engine/render/Camera.h"

/// Keeps at most one camera of a list switched on. It starts with none.
class CameraChange : public engine::Component {
public:
    struct CameraInformation {
        static void Describe(engine::Fields<CameraInformation>& fields);

        engine::Ref<engine::Camera> landscapeCamera;
        /// Takes the other's place on an upright screen, if there is one.
        engine::Ref<engine::Camera> portraitCamera;
    };

    static void Describe(engine::Fields<CameraChange>& fields);

    const std::vector<CameraInformation>& CameraInfos() const { return cameraInfos; }
    void SetCameraInfos(std::vector<CameraInformation> infos) { cameraInfos = std::move(infos); }

    /// Null switches all off, and raises nothing.
    void activateCam(engine::Camera* cam);
    /// An index outside the list does nothing.
    void activateCam(int index);

    engine::Event<engine::Camera&> OnCameraChange;

protected:
    void OnStart() override { activateCam(nullptr); }

private:
    engine::Camera* camForIndex(int index) const;

    std::vector<CameraInformation> cameraInfos;
};
