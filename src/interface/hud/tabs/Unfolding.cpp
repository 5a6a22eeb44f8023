/*
 * Toggles a tab through its controller, then scrolls the enclosing view to it if it ended up open.
 */
#include "interface/hud/tabs/Unfolding.h"

#include "engine/ui/controls/ScrollView.h"

using namespace engine;

void ToggleAndReveal(TabController& tabs, TabItem& tab)
{
    tabs.ToogleTab(tab);
    auto* view = tab.FindInParents<ui::ScrollView>();
    if (const auto* area = tab.FindComponent<ui::Rect>(); view && area && tab.IsOpened())
        view->BringIntoView(*area);
}
