#pragma once

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/settings/Setting.h"
#include "interface/panels/settings/MultiLevelPicker.h"

// Each of these ties a row of the settings screen to its setting. loadSetting only shows the value, and SetMyValue,
// which the row's control is bound to, changes and applies it.

class BoolBasedSettingSetter : public engine::Component {
public:
    static void Describe(engine::Fields<BoolBasedSettingSetter>& fields);

    void loadSetting(std::shared_ptr<BoolBasedSetting> shown);
    void SetMyValue(bool value);

private:
    engine::Ref<engine::ui::Toggle> toggle;
    std::shared_ptr<BoolBasedSetting> setting;
};

class FloatBasedSettingSetter : public engine::Component {
public:
    static void Describe(engine::Fields<FloatBasedSettingSetter>& fields);

    void loadSetting(std::shared_ptr<FloatBasedSetting> shown);
    void SetMyValue(float value);

private:
    void showFeedback();

    engine::Ref<engine::ui::Slider> slider;
    /// Shows the value in per cent of the maximum.
    engine::Ref<engine::ui::Text> feedbackText;
    std::shared_ptr<FloatBasedSetting> setting;
};

class LevelBasedSettingSetter : public engine::Component {
public:
    static void Describe(engine::Fields<LevelBasedSettingSetter>& fields);

    void loadSetting(std::shared_ptr<LevelBasedSetting> shown);
    void SetMyValue(int level);

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::ui::Dropdown> dropdown;
    engine::Ref<MultiLevelPicker> picker;
    std::shared_ptr<LevelBasedSetting> setting;
};
