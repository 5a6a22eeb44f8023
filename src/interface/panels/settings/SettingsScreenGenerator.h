#pragma once

#include "engine/ui/controls/Control.h"
#include "foundation/settings/SettingsBundle.h"

/// Builds the settings screen from the published bundle, once: a page for each category and a row for each setting
/// that the player may choose. It sits beside the TabController of the pages.
///
/// Changes apply at once. They are saved when the screen is deactivated, and when the game ends.
class SettingsScreenGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<SettingsScreenGenerator>& fields);
    engine::Status Validate() const override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDisable() override { save(); }
    void OnQuit() override { save(); }

private:
    engine::ui::Button& createCategory(const ISettingCategory& category);
    void createRow(const std::shared_ptr<ISetting>& setting, engine::Transform& page);
    void createLevelRow(const std::shared_ptr<LevelBasedSetting>& setting, engine::Transform& page);
    static void save();

    /// Carries the MultiLevelPicker of the category buttons.
    engine::Ref<engine::Transform> categoriesHolder;
    engine::Ref<engine::Transform> contentHolder;
    engine::Ref<engine::Object> categoryTabTemplate;
    /// A TabItem with a ScrollViewContentSpecifier.
    engine::Ref<engine::Object> contentTemplate;
    /// Each of these four rows has its setter on its root, and its label as its first text.
    engine::Ref<engine::Object> toggleTabTemplate;
    engine::Ref<engine::Object> sliderTabTemplate;
    engine::Ref<engine::Object> dropDownTabTemplate;
    engine::Ref<engine::Object> multiChoiceTabTemplate;
    engine::Ref<engine::Object> multiChoiceInnerButtonTemplate;
    engine::Ref<engine::Object> spacerTemplate;
};
