#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

/// Shows a grid's toggles a page at a time. The grid holds active buttons named "PageUp" and "PageDown", and a text
/// named "PageText".
class PartPickerPageSystem : public engine::Component {
public:
    /// Takes all toggles below the grid as they are now, and shows page 1. It may be called again. With
    /// `jumpToActiveItem`, an item that is switched on brings up its page a frame later.
    void Setup(engine::Object& grid, int itemsPerPage, bool jumpToActiveItem);

    /// Counts from 1.
    int Page() const { return page; }
    int numOfPages() const;

    void PageUp();
    void PageDown();
    /// Goes to the page of the item that is on, if any is.
    void FindActivePage();

private:
    void followItem(bool on);
    engine::Routine findActivePageNextFrame();
    void showPage();

    int maxItemsPerPage = 1;
    int page = 1;
    engine::Refs<engine::ui::Toggle> partPickerItems;
    engine::Ref<engine::ui::Text> pageText;
};
