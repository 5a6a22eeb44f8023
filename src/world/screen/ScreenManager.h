#pragma once

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

/// Watches the screen's size and orientation. A second one destroys its own object.
class ScreenManager : public engine::Component {
public:
    /// The one in the loaded scenes; without any, a new one that outlives them.
    static ScreenManager& instance();

    const engine::Resolution& getResolution() const { return currentResolution; }
    engine::ScreenOrientation currentScreenOrientation() const { return orientation; }
    /// The display's dots per inch; `scaled` by how far the screen has grown or shrunk since the start.
    float getDPI(bool scaled) const;
    /// Asks for these shares of the width and the height that the screen had at the start.
    void SetResolution(float percentageOfInitialX, float y);

    engine::Event<const engine::Resolution&> ResolutionChanged;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void readScreen();
    void checkResolution();
    void adjustToOrientation(int width, int height);

    engine::Resolution initalResolution;
    engine::Resolution currentResolution;
    engine::ScreenOrientation orientation = engine::ScreenOrientation::Unknown;
};
