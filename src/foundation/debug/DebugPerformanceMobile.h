#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

/// Switches for the controls of a developer's canvas, to see what drawing costs on a slow device. It destroys its
/// object as it wakes, unless the configuration says `development = true`.
class DebugPerformanceMobile : public engine::Component {
public:
    static void Describe(engine::Fields<DebugPerformanceMobile>& fields);

    /// Draws at this share of the display's width and height, on the full screen.
    void ToggleResolution(float factor);
    /// The sun's.
    void ToggleShadows(bool on);
    /// Every canvas but its own.
    void ToggleUI(bool on);

protected:
    void OnWake() override;

private:
    engine::Resolution initalResolution;
};
