/*
 * Finds the tabs below a controller and opens them one at a time, with a history of what was
 * opened. The list is collected only while it is empty, so a reload has to clear it first. Every
 * way of opening ends in OpenTab, which closes the known tabs, records the new one and then raises
 * OpenedTab.
 */
#include "interface/hud/tabs/TabController.h"

using namespace engine;

void TabController::Describe(Fields<TabController>& fields)
{
    fields.Optional("openFirstTabOnEnable", &TabController::openFirstTabOnEnable);
    fields.Operation("OpenTab", &TabController::OpenTab);
    fields.Operation("ToogleTab", &TabController::ToogleTab);
    fields.Operation("CloseTabs", &TabController::CloseTabs);
    fields.Operation("CloseAllTabs", &TabController::CloseAllTabs);
    fields.Operation("GoToLastTab", &TabController::GoToLastTab);
    fields.Operation("WipeHistory", &TabController::WipeHistory);
}

void TabController::OnEnable()
{
    if (!openFirstTabOnEnable)
        return;
    CloseTabs();
    openFirstTab();
}

void TabController::getTabs()
{
    if (!tabs.empty())
        return;
    // The search for the owner starts at the tab's parent, so a tab whose own object carries
    // another controller still belongs to this one.
    for (TabItem* tab : FindAllInChildren<TabItem>(Include::Inactive))
        if (&tab->GetObject() != &GetObject() &&
            tab->GetTransform().Parent()->FindInParents<TabController>(Include::Inactive) == this)
            tabs.emplace_back(tab);
}

void TabController::ReloadTabs()
{
    Clear();
    getTabs();
}

void TabController::CloseTabs(Ref<TabItem> except)
{
    // A tab's listener may reload the list.
    for (const Ref<TabItem>& tab : Refs<TabItem>(tabs))
        if (tab && tab != except)
            tab->Close();
}

void TabController::OpenTab(Ref<TabItem> tab)
{
    CloseTabs();
    if (!tab)
        return;
    // Reopening the last tab adds no second entry. GoToLastTab relies on this: from A, B it drops
    // B, and A is already last when it opens again.
    if (GetLastTab() != tab)
        tabHistory.push_back(tab);
    activeTab = tab;
    tab->Open();
    // Opening runs listeners, which may destroy the tab, so it is tested again.
    if (tab)
        OpenedTab.Raise(*tab);
}

void TabController::ToogleTab(Ref<TabItem> tab)
{
    CloseTabs(tab);
    if (tab)
        tab->Toggle();
}

void TabController::GoToLastTab()
{
    // A single entry is the latest tab itself, with nothing before it.
    if (tabHistory.size() < 2)
        return;
    tabHistory.pop_back();
    OpenTab(tabHistory.back());
}

void TabController::WipeHistory()
{
    tabHistory.clear();
    openFirstTab();
}

void TabController::openFirstTab()
{
    if (!tabs.empty())
        OpenTab(tabs.front());
}

void SubTabController::getTabs()
{
    if (!Tabs().empty())
        return;
    Refs<TabItem> own;
    for (SubTabItem* tab : FindAllInChildren<SubTabItem>(Include::Inactive))
        if (&tab->GetObject() != &GetObject() && tab->FindInParents<SubTabController>(Include::Inactive) == this)
            own.emplace_back(tab);
    SetTabs(std::move(own));
}
