#pragma once

#include "customization/editing/CustomizationCommandHandler.h"
#include "customization/information/CustomizableRideInformation.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/pickers/InstanceSelectionController.h"
#include "customization/textures/TexturablePart.h"
#include "engine/ui/controls/Toggle.h"

/// Base of what the tabs add to a grid of toggles to make it a picker. The grid has a toggle group, a grid layout and
/// a child "PageSystemHead"; an item has an image named "Image". A picker's subscriptions end with its grid.
class PickerGrid : public engine::Component {
protected:
    /// Without a preview it keeps the template's picture.
    engine::ui::Toggle& addItem(const engine::ui::Toggle& itemTemplate, const std::shared_ptr<engine::Sprite>& preview);
    void removeItems();
    bool isOn(int itemIndex) const;
    /// Call it when all items are there. With 0 they all show at once, and the head makes way.
    void setItemsPerPage(int itemsPerPage);
    /// Switches that item alone on, and turns to its page. This is no choice of the operator's, so nothing is raised.
    void mirror(int itemIndex);

    engine::Refs<engine::ui::Toggle> items;

private:
    std::optional<float> roomForHead;
};

/// Chooses the piece of the slots of one name.
class PiecePicker : public PickerGrid {
public:
    /// `slots` are in the order of their instance numbers. `chooser` is null for a single slot.
    void Setup(CustomizationCommandHandler& handler, engine::Refs<CustomizationSlot> slots,
               InstanceSelectionController* chooser, const engine::ui::Toggle& itemTemplate,
               const engine::Object& placeholderTemplate);

protected:
    /// A limit may have taken a piece away without a word.
    void OnEnable() override { mirrorSlots(); }

private:
    void addPiece(const engine::ui::Toggle& itemTemplate, int index, const std::shared_ptr<engine::Sprite>& preview);
    engine::Refs<CustomizationSlot> chosenInstances() const;
    /// Among the chosen instances; the earliest of equally common ones.
    int mostSelectedPiece() const;
    void apply(int index);
    void mirrorSlots();
    engine::Routine mirrorSlotsNextFrame();

    engine::Ref<CustomizationCommandHandler> commandHandler;
    engine::Refs<CustomizationSlot> instances;
    engine::Ref<InstanceSelectionController> instanceChooser;
    /// The piece index of the first item: that of no piece, where a slot may be empty.
    int firstIndex = 0;
    engine::RoutineHandle toggleActivationRoutine;
};

/// Chooses a part's picture, from a list that follows the ride's theme.
class TexturePicker : public PickerGrid {
public:
    void Setup(CustomizationCommandHandler& handler, const ITexturablesController& controller,
               TexturablePart& texturable, const engine::ui::Toggle& item);

private:
    void fill();
    void mirrorPart();

    engine::Ref<CustomizationCommandHandler> commandHandler;
    engine::Ref<const ITexturablesController> textureController;
    engine::Ref<TexturablePart> part;
    engine::Ref<const engine::ui::Toggle> itemTemplate;
    /// One for each item.
    std::vector<std::shared_ptr<engine::Texture>> textures;
};

/// Chooses the ride's theme. It takes no choice in its first second.
class ThemePicker : public PickerGrid {
public:
    void Setup(CustomizationCommandHandler& handler, CustomizableRideInformation& ride,
               const engine::ui::Toggle& itemTemplate);

private:
    void choose(engine::ui::Toggle& item, const std::string& themeName, bool on);
    void mirrorTheme();

    engine::Ref<CustomizationCommandHandler> commandHandler;
    engine::Ref<CustomizableRideInformation> information;
    /// In real time.
    double listensFrom = 0;
};
