/*
 * Lets sliders and buttons set the time of day and the speed of time. The two time panels wait for
 * the clock in a routine, so input can come before there is one; the handlers test for that and
 * warn once. The slider of StatusBarTimeHandler means an hour or a speed, as isAutomaticTimeOn
 * says, and both showMode and listenToSlider have to follow a change of it. GameSpeedHandler works
 * apart from the clock, through TimeFactorizing.
 */
#include "interface/panels/TimeControls.h"

#include "engine/scene/Search.h"
#include "interface/hud/Labels.h"

using namespace engine;

namespace {

void ShowClock(ui::Text& text, const ITimeOfDayController& clock)
{
    // Both numbers are filled up to two digits: hour 7 and minute 5 give 07:05.
    text.SetText(fmt::format("{:02}:{:02}", clock.CurrentHour(), clock.CurrentMinute()));
}

} // namespace

void KLT4_TimeOfDayUI::Describe(Fields<KLT4_TimeOfDayUI>& fields)
{
    fields.Required("timeOfDayText", &KLT4_TimeOfDayUI::timeOfDayText);
    fields.Required("timeSlider", &KLT4_TimeOfDayUI::timeSlider);
    fields.Operation("updateTimeOfDay", &KLT4_TimeOfDayUI::updateTimeOfDay);
}

void KLT4_TimeOfDayUI::OnStart()
{
    // 23.99 hours are 23:59, so the right end stays within the day instead of reaching 24:00.
    timeSlider->SetMaxValue(23.99f);
    timeSlider->OnValueChanged.Subscribe(this, &KLT4_TimeOfDayUI::updateTimeOfDay);
    StartRoutine(connect());
}

Routine KLT4_TimeOfDayUI::connect()
{
    co_await Seconds(1);
    co_await FindTimeOfDay(timeController, 1);
    // The sum in minutes is divided as a float to keep the part of the hour: 14:30 is 870 minutes,
    // which gives 14.5.
    timeSlider->SetValue(static_cast<float>(timeController->CurrentMinute() + timeController->CurrentHour() * 60) / 60);
    timeController->TimeDidChange.Subscribe(this, &KLT4_TimeOfDayUI::showTime);
    // The first display does not wait for the clock's next change.
    showTime();
}

void KLT4_TimeOfDayUI::updateTimeOfDay(float hours)
{
    if (timeController)
        timeController->ChangeTime(hours);
    else if (noClock.First())
        Log::Warning("{} has no clock to set", Path());
}

// Runs only once connect has found the clock: connect calls it, and so does the event it
// subscribes to.
void KLT4_TimeOfDayUI::showTime()
{
    ShowClock(*timeOfDayText, *timeController);
}

void StatusBarTimeHandler::Describe(Fields<StatusBarTimeHandler>& fields)
{
    fields.Required("timeSlider", &StatusBarTimeHandler::timeSlider);
    fields.Required("timeText", &StatusBarTimeHandler::timeText);
    fields.Optional("timeSliderLabelText", &StatusBarTimeHandler::timeSliderLabelText);
    fields.Optional("timeSliderMinText", &StatusBarTimeHandler::timeSliderMinText);
    fields.Optional("timeSliderMaxText", &StatusBarTimeHandler::timeSliderMaxText);
    fields.Operation("toggleAutomaticTime", &StatusBarTimeHandler::toggleAutomaticTime);
}

Routine StatusBarTimeHandler::connect()
{
    co_await FindTimeOfDay(timeController, 1);
    timeController->TimeDidChange.Subscribe(this, &StatusBarTimeHandler::showTime);
    listenToSlider();
    // This still happens in the slider's authored range, since showMode sets the range of hours
    // only afterwards.
    timeSlider->SetValue(static_cast<float>(timeController->CurrentHour()));
    showMode();
    showTime();
}

void StatusBarTimeHandler::OnFrame()
{
    // A running clock is read in every frame instead of waiting for TimeDidChange.
    if (isAutomaticTimeOn)
        showTime();
}

void StatusBarTimeHandler::toggleAutomaticTime(bool use)
{
    if (!timeController) {
        if (noClock.First())
            Log::Warning("{} has no clock to run", Path());
        return;
    }
    isAutomaticTimeOn = !isAutomaticTimeOn;
    timeController->AutomateTime(use);
    // In this order, so that the slider's jump back to the hour does not set the clock.
    showMode();
    listenToSlider();
    // The new range moved the slider without telling the new setter; the clock runs at what the slider shows.
    if (isAutomaticTimeOn)
        timeController->ChangeTimeScale(timeSlider->Value());
}

void StatusBarTimeHandler::showTime()
{
    if (timeController)
        ShowClock(*timeText, *timeController);
}

// Needs a clock, because the mode for hours reads it. Both callers have one by the time they come
// here.
void StatusBarTimeHandler::showMode()
{
    ShowWords(timeSliderMinText, isAutomaticTimeOn ? "1x" : "0h");
    ShowWords(timeSliderMaxText, isAutomaticTimeOn ? "50x" : "24h");
    ShowWords(timeSliderLabelText, isAutomaticTimeOn ? "Speed" : "Time");
    if (isAutomaticTimeOn) {
        timeSlider->SetRange(1, 50);
    } else {
        timeSlider->SetRange(0, 23.999f);
        // Only the whole hour is taken: at 14:30 the slider goes to 14, while the text can still
        // show the minutes.
        timeSlider->SetValue(static_cast<float>(timeController->CurrentHour()));
    }
}

void StatusBarTimeHandler::listenToSlider()
{
    // A listener left over from the speed mode would go on changing the speed while the slider
    // shows hours.
    timeSlider->OnValueChanged.RemoveAllListeners();
    // setsSpeed is fixed at subscribing, while isAutomaticTimeOn is read at the call. If the
    // slider stands at 0.5 hours when the speed mode begins, the new range pushes it to 1. The old
    // listener then has setsSpeed false and finds isAutomaticTimeOn already true, so it leaves the
    // clock alone.
    timeSlider->OnValueChanged.Subscribe(this, [this, setsSpeed = isAutomaticTimeOn](float value) {
        if (timeController && setsSpeed)
            timeController->ChangeTimeScale(value);
        else if (timeController && !isAutomaticTimeOn)
            timeController->ChangeTime(value);
    });
}

void GameSpeedHandler::Describe(Fields<GameSpeedHandler>& fields)
{
    fields.Required("FastForwardButton", &GameSpeedHandler::FastForwardButton);
    fields.Required("SlowButton", &GameSpeedHandler::SlowButton);
}

void GameSpeedHandler::OnStart()
{
    bind(*SlowButton, &ITimeFactorizing::ActivateSlowMotion);
    bind(*FastForwardButton, &ITimeFactorizing::ActivateFastForward);
}

void GameSpeedHandler::bind(const ui::Button& button, Action whileHeld)
{
    auto& pointer = button.GetObject().FindOrAdd<ui::PointerRelay>();
    // The press starts the effect given for this button; the release ends it by the one stop call
    // that both buttons share.
    pointer.OnDown.Subscribe(this, [this, whileHeld] { run(whileHeld); });
    pointer.OnUp.Subscribe(this, [this] { run(&ITimeFactorizing::StopFactorizing); });
}

void GameSpeedHandler::run(Action action)
{
    // Searched for at the first press, and again at each press or release for as long as none is
    // found.
    if (!_speedController)
        _speedController = FindLoaded<TimeFactorizing>();
    if (_speedController)
        std::invoke(action, *_speedController);
    else if (noController.First())
        Log::Warning("{} finds nothing that changes the game's speed", Path());
}
