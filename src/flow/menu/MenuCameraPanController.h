#pragma once

#include "engine/scene/Component.h"

/// Goes through the moves of the menu's camera by the number "camera" of the animator beside it, whose clips last one
/// second. Once it has been found disabled it stops for good.
class MenuCameraPanController : public engine::Component {
public:
    static void Describe(engine::Fields<MenuCameraPanController>& fields);
    engine::Status Validate() const override;

protected:
    void OnStart() override;

private:
    engine::Routine pan();

    int cameraAmount = 10;
    /// Seconds for each move.
    float cameraDuration = 1;
    bool randomPlaylist = true;

    std::vector<int> cameraPlaylist;
    std::size_t currentCameraIndex = 0;
};
