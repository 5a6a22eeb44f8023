#pragma once

#include "engine/scene/Component.h"

/// Measures and shows the frame rate. On or below a camera, the "fps_counter" setting enables and disables it.
class FPSCounter : public engine::Component {
public:
    static void Describe(engine::Fields<FPSCounter>& fields);

protected:
    void OnEnable() override { beginInterval(); }
    void OnStart() override;
    void OnFrame() override;

private:
    void beginInterval();
    void show() const;

    bool showGUI = false;
    /// Its object outlives the scenes.
    bool dontDestroy = false;
    /// Seconds of real time over which each figure is averaged.
    float updateInterval = 0.5f;

    float fps = 30;
    double lastInterval = 0;
    int frames = 0;
};
