#pragma once

#include "customization/editing/CustomizationCommandHandler.h"
#include "customization/editing/RideCustomizationManager.h"
#include "customization/parts/PartControllers.h"
#include "customization/pickers/InstanceSelectionController.h"
#include "customization/pickers/MultipleColorPicker.h"
#include "customization/textures/TexturablePart.h"
#include "engine/ui/controls/Toggle.h"
#include "interface/hud/tabs/TabController.h"
#include "interface/panels/RideBasedTabGenerator.h"

/// Builds the customize tab for the active ride: an overview, the page of the RideInfoTabGenerator beside it, and a
/// page for each assembly group, on which every part has a panel that unfolds its picker. The pages of the ride
/// before are destroyed, and their subscriptions end with them.
class KLT4_CustomizeTabGenerator : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<KLT4_CustomizeTabGenerator>& fields);

    /// Shows the overview, and forgets the way back.
    void GoToFirstTab();

protected:
    void OnWake() override;
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    void RideDeactivated() override;

private:
    using Groups = engine::Refs<CustomizableAssemblyGroup>;

    TabController& mainController() const;
    void confirm();
    void goBack();
    void updateTitle();

    void addRideInfoPage();
    void addGroups(const Groups& groups, const CustomizableAssemblyGroup* parent, engine::Transform& buttonContainer);
    void linkPage(engine::ui::Button& button, TabItem& page, const std::string& name);
    void fillPage(const CustomizableAssemblyGroup& group, engine::Transform& content);

    engine::ui::Button& addPanel(const engine::ui::Button& panelTemplate, const AbstractPart& part,
                                 engine::Transform& content) const;
    /// The picker starts folded.
    static void unfoldWith(engine::ui::Button& panel, SubTabItem& picker);
    void addColorPicker(AbstractColorablePart& part, engine::Transform& content);
    void wireColorPicker(AbstractColorablePart& part, engine::Ref<IColorPicker> picker, engine::ui::Button& panel);
    void addPiecePicker(engine::Refs<CustomizationSlot> instances, engine::Transform& content);
    void addTexturePicker(TexturablePart& part, engine::Transform& content);

    /// Holds the pages. Its parent has the main tab controller, whose first tab is named "Overview".
    engine::Ref<engine::Transform> targetForSubTabPanel;
    /// Both go back a page; the first shows the page's title.
    engine::Ref<engine::ui::Button> groupButton;
    engine::Ref<engine::ui::Button> groupButtonArrow;
    /// Holds "ConfirmButton".
    engine::Ref<engine::Object> confirmAndDiscardBar;
    engine::Ref<CustomizationCommandHandler> commandHandler;

    engine::Ref<engine::ui::Button> groupPanelPrefab;
    /// Its first child is the content list, which has a tab controller of its own.
    engine::Ref<TabItem> subTabPanelPrefab;
    /// Both have a TabButtonState, and the first a ColorPickerPreview.
    engine::Ref<engine::ui::Button> colorPartPanelPrefab;
    engine::Ref<engine::ui::Button> customPartPanelPrefab;
    engine::Ref<ColorPicker> colorPickerSinglePrefab;
    engine::Ref<SubTabItem> colorPickerSingleHolder;
    /// Has a SubTabItem.
    engine::Ref<MultipleColorPicker> colorPickerMultiplePrefab;
    /// See PickerGrid.
    engine::Ref<SubTabItem> partPickerPrefab;
    engine::Ref<engine::ui::Toggle> customPartItemPrefab;
    engine::Ref<engine::ui::Toggle> texturePartItemPrefab;
    engine::Ref<engine::Object> placeHolderPartItemPrefab;
    engine::Ref<InstanceSelectionController> instanceSelectionPrefab;

    /// The ride's; any of them may be missing.
    engine::Ref<RideCustomizationManager> customizationManager;
    engine::Ref<IRideColoration> coloringController;
    engine::Ref<ICustomizationController> customizeController;
    engine::Ref<ITexturablesController> textureController;
};
