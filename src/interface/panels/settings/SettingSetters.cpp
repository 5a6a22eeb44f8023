/*
 * Connects toggles, sliders and level choosers to shared setting objects. Loading puts a value
 * into the control without applying it; a change by the player arrives in SetMyValue, which stores
 * and applies it. Until a setting is loaded, SetMyValue does nothing.
 */
#include "interface/panels/settings/SettingSetters.h"

using namespace engine;

void BoolBasedSettingSetter::Describe(Fields<BoolBasedSettingSetter>& fields)
{
    fields.Required("toggle", &BoolBasedSettingSetter::toggle);
    fields.Operation("SetMyValue", &BoolBasedSettingSetter::SetMyValue);
}

void BoolBasedSettingSetter::loadSetting(std::shared_ptr<BoolBasedSetting> shown)
{
    setting = std::move(shown);
    toggle->SetOnSilently(setting->Value);
}

void BoolBasedSettingSetter::SetMyValue(bool value)
{
    if (!setting)
        return;
    setting->Value = value;
    setting->Apply();
}

void FloatBasedSettingSetter::Describe(Fields<FloatBasedSettingSetter>& fields)
{
    fields.Required("slider", &FloatBasedSettingSetter::slider);
    fields.Optional("feedbackText", &FloatBasedSettingSetter::feedbackText);
    fields.Operation("SetMyValue", &FloatBasedSettingSetter::SetMyValue);
}

void FloatBasedSettingSetter::loadSetting(std::shared_ptr<FloatBasedSetting> shown)
{
    // Unbound meanwhile, since a new range may move the slider.
    setting = nullptr;
    slider->SetRange(shown->Min, shown->Max);
    slider->SetValueSilently(shown->Value);
    setting = std::move(shown);
    // Needed here because SetMyValue returns early while no setting is bound, and the slider is
    // set silently.
    showFeedback();
}

void FloatBasedSettingSetter::SetMyValue(float value)
{
    if (!setting)
        return;
    setting->Value = value;
    setting->Apply();
    showFeedback();
}

void FloatBasedSettingSetter::showFeedback()
{
    // The minimum plays no part: 0.5 in a range up to 2 gives 0.25 and shows 25. The cast drops
    // the fraction, and a maximum of 0 shows 0 rather than dividing by it.
    const float share = slider->MaxValue() == 0 ? 0 : slider->Value() / slider->MaxValue();
    if (feedbackText)
        feedbackText->SetText(std::to_string(static_cast<int>(share * 100)));
}

void LevelBasedSettingSetter::Describe(Fields<LevelBasedSettingSetter>& fields)
{
    fields.Optional("dropdown", &LevelBasedSettingSetter::dropdown);
    fields.Optional("picker", &LevelBasedSettingSetter::picker);
    fields.Operation("SetMyValue", &LevelBasedSettingSetter::SetMyValue);
}

void LevelBasedSettingSetter::loadSetting(std::shared_ptr<LevelBasedSetting> shown)
{
    setting = std::move(shown);
    if (picker) {
        // SetValue raises its event even for an unchanged value, so a picker still subscribed
        // would apply the setting while it is merely shown. Unsubscribing also keeps repeated
        // loads from adding a second handler.
        picker->OnValueChanged.Unsubscribe(this);
        picker->SetValue(setting->SelectedLevel);
        picker->OnValueChanged.Subscribe(this, [this] { SetMyValue(picker->Value()); });
    }
    if (dropdown)
        dropdown->SetValueSilently(setting->SelectedLevel);
}

void LevelBasedSettingSetter::OnEnable()
{
    // Shows the value again, which may have changed while the row was disabled. Before the first
    // load there is nothing to show.
    if (setting)
        loadSetting(setting);
}

void LevelBasedSettingSetter::SetMyValue(int level)
{
    if (!setting)
        return;
    setting->SelectedLevel = level;
    setting->Apply();
}
