#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/core/TimeFactorizing.h"
#include "world/daytime/ITimeOfDayController.h"

/// A slider over the hours of the day, and a clock that shows the time last set.
class KLT4_TimeOfDayUI : public engine::Component {
public:
    static void Describe(engine::Fields<KLT4_TimeOfDayUI>& fields);

    void updateTimeOfDay(float hours);

protected:
    void OnStart() override;

private:
    engine::Routine connect();
    void showTime();

    engine::Ref<engine::ui::Text> timeOfDayText;
    engine::Ref<engine::ui::Slider> timeSlider;

    engine::Ref<ITimeOfDayController> timeController;
    engine::Once noClock;
};

/// The older time panel, which can also let the clock run. Its slider then sets the clock's speed.
class StatusBarTimeHandler : public engine::Component {
public:
    static void Describe(engine::Fields<StatusBarTimeHandler>& fields);

    void toggleAutomaticTime(bool use);

protected:
    void OnStart() override { StartRoutine(connect()); }
    void OnFrame() override;

private:
    engine::Routine connect();
    void showTime();
    void showMode();
    void listenToSlider();

    /// Author it with a range that holds every hour.
    engine::Ref<engine::ui::Slider> timeSlider;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Text> timeSliderLabelText;
    engine::Ref<engine::ui::Text> timeSliderMinText;
    engine::Ref<engine::ui::Text> timeSliderMaxText;

    engine::Ref<ITimeOfDayController> timeController;
    bool isAutomaticTimeOn = false;
    engine::Once noClock;
};

/// Slow motion and fast forward, for as long as their buttons are held.
class GameSpeedHandler : public engine::Component {
public:
    static void Describe(engine::Fields<GameSpeedHandler>& fields);

protected:
    void OnStart() override;

private:
    using Action = void (ITimeFactorizing::*)();

    void bind(const engine::ui::Button& button, Action whileHeld);
    void run(Action action);

    engine::Ref<engine::ui::Button> FastForwardButton;
    engine::Ref<engine::ui::Button> SlowButton;

    engine::Ref<TimeFactorizing> _speedController;
    engine::Once noController;
};
