#pragma once

#include "customization/editing/CustomizationCommandHandler.h"
#include "customization/information/CustomizableRideInformation.h"
#include "customization/information/SetLogoMaximumCharacterLimit.h"
#include "customization/pickers/MultipleColorPicker.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"

/// Builds the page on which the active ride's name, logo and theme are edited. While it is in view, the camera looks at
/// the sign. The logo's colours are applied directly, without a step in the history.
class RideInfoTabGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<RideInfoTabGenerator>& fields);

    /// The customize tab calls these in this order. A ride without information or limits gets an empty page.
    engine::ui::Button& createRideInfoGroupTab(engine::Transform& container);
    TabItem& createRideInfoSubTab(engine::Transform& container);
    void createRideInfoContent(TabItem& page);

private:
    using LogoLine = std::string LogoSpecification::*;

    void addHeading(const std::string& term, engine::Transform& content) const;
    /// It takes `maxCharacters`, and warns at the next one.
    engine::ui::TextField& addInput(const std::string& name, int maxCharacters, engine::Transform& content);
    void addNameInput(engine::Transform& content);
    void addLogoLineInput(const std::string& name, LogoLine line, int maxCharacters, engine::Transform& content);
    void addLogoColorPicker(engine::Transform& content);
    void addThemeName(engine::Transform& content);

    void changeRideName(const std::string& name, const engine::ui::TextField& input);
    void changeLogoLine(LogoLine line, const std::string& text);
    /// The ride's values with a logo of their own, so that the history keeps the old one.
    CustomizableRideInformationData editableCopy() const;
    static void warn(const engine::ui::TextField& input, std::string_view term);

    engine::Ref<CustomizationCommandHandler> commandHandler;
    engine::Ref<engine::ui::Button> groupPanelPrefab;
    /// Its first child is the content list.
    engine::Ref<TabItem> subTabPanelPrefab;
    engine::Ref<engine::Transform> titlePanelPrefab;
    /// Its text is named "Text", and the outline that shows the focus "Ring".
    engine::Ref<engine::ui::TextField> namePanelPrefab;
    engine::Ref<ColorPicker> singleColorPrefab;
    engine::Ref<MultipleColorPicker> twoColorPrefab;
    /// See PickerGrid.
    engine::Ref<TabItem> partPickerPrefab;
    engine::Ref<engine::ui::Toggle> themeItemPrefab;

    engine::Ref<CustomizableRideInformation> rideInformationController;
    engine::Ref<SetLogoMaximumCharacterLimit> limiter;
};
