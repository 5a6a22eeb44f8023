#pragma once

#include "engine/render/Light.h"
#include "engine/scene/BindableEvent.h"

/// Plays on lights that belong to no ride: it fades them through white and soft red, green, blue and yellow, or sends
/// one white light round. It begins fading softly, with all lights on.
class LightController : public engine::Component {
public:
    static void Describe(engine::Fields<LightController>& fields);

    bool strobeMode() const { return _strobeMode; }
    /// Ends a pause. Leaving the mode switches all lights on.
    void SetStrobeMode(bool on);
    /// Ends a pause and the strobe mode. Hard fading shows one colour on all lights, for twice the time.
    void activateFading(bool hard);
    /// Switches all lights on, in one of the five colours. Only a pause keeps it beyond this frame.
    void chooseColor(int index);
    void disableLights() { enableAll(false); }

    int getCurrentColor() const { return currentColor; }
    /// Of the first light; black without one.
    engine::Color getColor() const;

    engine::BindableEvent<engine::Color> ColorChanged;
    /// Raised whenever all lights are switched together.
    engine::BindableEvent<bool> LightStatusChanged;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void chase();
    void fade();
    void enableAll(bool on);
    void colorAll(engine::Color color);

    engine::Refs<engine::Light> spots;
    float timeForChangeInSeconds = 1;
    float timeForStrobeChangeInSeconds = 0.1f;
    bool pause = false;
    bool hardFading = false;

    bool _strobeMode = false;
    /// Seconds.
    float nextChange = 0;
    int currentColor = -1;
    int currentStrobeLight = 0;
};
