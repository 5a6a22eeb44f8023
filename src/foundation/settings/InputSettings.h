#pragma once

/// What the control settings leave for the walker and the cameras: `engine::Use<InputSettings>().ZoomSpeed`.
struct InputSettings {
    bool InvertMouseY = false;
    bool SlowWalk = false;
    /// 0 until the settings are applied.
    float ZoomSpeed = 0;
    bool InvertZoom = false;
};
