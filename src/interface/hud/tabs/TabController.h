#pragma once

#include "interface/hud/tabs/TabItem.h"

/// Keeps one of the tabs below it open, and remembers the way back. Tabs under a nearer controller are not its own.
class TabController : public engine::Component {
public:
    static void Describe(engine::Fields<TabController>& fields);

    const engine::Refs<TabItem>& Tabs() const { return tabs; }
    void SetTabs(engine::Refs<TabItem> known) { tabs = std::move(known); }

    /// Null closes all.
    virtual void CloseTabs(engine::Ref<TabItem> except = {});
    /// For content, which cannot hand in a null.
    void CloseAllTabs() { CloseTabs(); }
    /// Closes all, the tab itself too, and then opens it.
    virtual void OpenTab(engine::Ref<TabItem> tab);
    /// Closes the others and toggles this one, without a trace in the history.
    virtual void ToogleTab(engine::Ref<TabItem> tab);

    void GoToLastTab();
    /// Forgets the way back, and opens the first tab.
    void WipeHistory();
    TabItem* GetLastTab() const { return tabHistory.empty() ? nullptr : tabHistory.back().Get(); }
    TabItem* GetActiveTab() const { return activeTab; }

    /// Collects the tabs, if none is known.
    void ResolveTabs() { getTabs(); }
    void ReloadTabs();
    void Clear() { tabs.clear(); }

    engine::Event<TabItem&> OpenedTab;

protected:
    void OnWake() override { getTabs(); }
    void OnEnable() override;

    virtual void getTabs();

private:
    void openFirstTab();

    bool openFirstTabOnEnable = false;

    engine::Refs<TabItem> tabs;
    engine::Refs<TabItem> tabHistory;
    engine::Ref<TabItem> activeTab;
};

/// Collects only SubTabItems, and looks past plain controllers in between.
class SubTabController : public TabController {
protected:
    void getTabs() override;
};
