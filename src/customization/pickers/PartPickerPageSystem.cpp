/*
 * Splits a grid's toggles into pages by their position in the list, and activates only those of
 * the current page. Setup collects the toggles, wires the buttons and shows the first page; every
 * later page change ends in showPage, which does the switching. Items count from 0 and pages from
 * 1, so item i is on page i / maxItemsPerPage + 1.
 */
#include "customization/pickers/PartPickerPageSystem.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;

namespace {

// A missing control is logged and gives null, and Setup then carries on without it.
template <class T>
T* FindNamed(const Object& grid, std::string_view name)
{
    for (T* candidate : grid.FindAllInChildren<T>())
        if (candidate->Name() == name)
            return candidate;
    Log::Error("{} has no {} to turn its pages with", grid.Path(), name);
    return nullptr;
}

} // namespace

void PartPickerPageSystem::Setup(Object& grid, int itemsPerPage, bool jumpToActiveItem)
{
    // At least 1, because the page arithmetic divides by it.
    maxItemsPerPage = std::max(itemsPerPage, 1);
    page = 1;
    // Inactive toggles are included because showPage deactivates those of other pages, and a
    // second Setup would otherwise lose them.
    partPickerItems = grid.FindAllInChildren<ui::Toggle>(Include::Inactive);
    for (ui::Toggle& item : Living(partPickerItems)) {
        // Happens even without jumpToActiveItem, so that a repeated Setup can also turn the
        // following off.
        item.OnValueChanged.Unsubscribe(this);
        if (jumpToActiveItem)
            item.OnValueChanged.Subscribe(this, &PartPickerPageSystem::followItem);
    }

    const auto wire = [&](std::string_view name, void (PartPickerPageSystem::*turn)()) {
        if (auto* button = FindNamed<ui::Button>(grid, name)) {
            // Clears the listeners of others too, so after Setup a click does nothing but turn the
            // page.
            button->OnClick.RemoveAllListeners();
            button->OnClick.Subscribe(this, turn);
        }
    };
    wire("PageUp", &PartPickerPageSystem::PageUp);
    wire("PageDown", &PartPickerPageSystem::PageDown);
    pageText = FindNamed<ui::Text>(grid, "PageText");
    showPage();
}

int PartPickerPageSystem::numOfPages() const
{
    // Rounds up: 13 items at 6 a page give (13 + 5) / 6 = 3. An empty grid gives 0, and PageUp
    // then stays on page 1.
    return (Count(partPickerItems) + maxItemsPerPage - 1) / maxItemsPerPage;
}

void PartPickerPageSystem::PageUp()
{
    if (page >= numOfPages())
        return;
    ++page;
    showPage();
}

void PartPickerPageSystem::PageDown()
{
    if (page <= 1)
        return;
    --page;
    showPage();
}

void PartPickerPageSystem::FindActivePage()
{
    // The loop runs to the end, so if several items are on, the last one decides. At 6 a page,
    // index 7 gives page 2.
    for (int i = 0; i < Count(partPickerItems); ++i)
        if (partPickerItems[i] && partPickerItems[i]->IsOn())
            page = i / maxItemsPerPage + 1;
    showPage();
}

void PartPickerPageSystem::followItem(bool on)
{
    // A closed grid runs no routine, and must open on the right page all the same.
    if (on && GetObject().IsActive())
        StartRoutine(findActivePageNextFrame());
    else if (on)
        FindActivePage();
}

Routine PartPickerPageSystem::findActivePageNextFrame()
{
    co_await NextFrame();
    FindActivePage();
}

void PartPickerPageSystem::showPage()
{
    if (pageText)
        pageText->SetText(std::to_string(page));
    // A null entry is skipped but keeps its place, so the other items stay on their pages.
    for (int i = 0; i < Count(partPickerItems); ++i) {
        if (ui::Toggle* item = partPickerItems[i]) {
            const bool shown = i / maxItemsPerPage + 1 == page;
            item->SetInteractable(shown);
            item->GetObject().SetActive(shown);
        }
    }
}
