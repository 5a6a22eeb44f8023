#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Rect.h"
#include "interface/panels/RideBasedTabGenerator.h"

#include <set>

class JingleMicrophone;

/// The microphone tab. The active ride's microphone is live while one of its two buttons is held, or the key
/// "Microphone" or "MicrophoneWithEffects".
class MicTabGenerator : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<MicTabGenerator>& fields);

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    void RideDeactivated() override;
    void RideReactivated(rides::Ride&) override { mapKeys(); }

private:
    enum class Source { Button, Key };
    /// One of the four ways to go live.
    struct Grip {
        Source source;
        bool withEffects;
        auto operator<=>(const Grip&) const = default;
    };

    void addListeners();
    void mapKeys();
    void press(Grip grip);
    void release(Grip grip);
    void showNoMicrophone() const;

    engine::Ref<engine::ui::Button> mic;
    engine::Ref<engine::ui::Button> micWithEffect;
    engine::Ref<engine::ui::Slider> volumeSlider;
    engine::Ref<engine::ui::Slider> echoSlider;
    engine::Ref<engine::ui::Toggle> echoToggle;
    engine::Ref<engine::ui::Slider> pitchSlider;
    engine::Ref<engine::ui::Toggle> pitchToggle;
    engine::Ref<engine::ui::Rect> tooltipTarget;

    engine::Ref<JingleMicrophone> micController;
    /// The starts that still await their end.
    std::set<Grip> held;
    bool isSetup = false;
};
