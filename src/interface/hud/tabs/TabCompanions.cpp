/*
 * Small helpers that react to tabs without the tabs knowing about them. Most subscribe to a tab's
 * or a controller's events and adjust an arrow, a height, an object or a scroll position in
 * answer. PanelResizer instead compares heights each frame, since a panel can change its size
 * without a tab opening or closing.
 */
#include "interface/hud/tabs/TabCompanions.h"

#include "engine/ui/controls/ScrollView.h"
#include "interface/hud/Triggers.h"

using namespace engine;

void TabButtonState::Describe(Fields<TabButtonState>& fields)
{
    fields.Required("arrowPanel", &TabButtonState::arrowPanel);
    fields.Optional("arrowRight", &TabButtonState::arrowRight);
    fields.Optional("arrowDown", &TabButtonState::arrowDown);
}

void TabButtonState::subscribeToTabItem(SubTabItem& tab)
{
    tab.OnTabStateChanged.Subscribe(this, &TabButtonState::show);
}

void TabButtonState::show(bool opened)
{
    if (!arrowPanel)
        return;
    Animator* animator = arrowPanel->FindComponent<Animator>();
    // An animator that is missing or not running cannot turn the arrow, so the sprite is swapped
    // instead.
    if (animator && animator->IsActiveAndEnabled())
        ChooseTrigger(animator, opened, "tabOpen", "tabClosed");
    else
        arrowPanel->SetSprite(opened ? arrowDown : arrowRight);
}

void TabItemCloseHeightZero::OnStart()
{
    TabItem* tab = FindComponent<TabItem>();
    const Ref<ui::LayoutElement> element = FindComponent<ui::LayoutElement>();
    if (!tab || !element)
        return Log::Warning("{} needs a tab and a layout element beside it", Path());

    // The heights are remembered from the start, before the tab has zeroed them. A minimum of 200
    // goes to 0 on closing and back to 200 on opening; changes made to the element in between are
    // lost.
    const float minHeight = element->MinHeight();
    const float preferedHeight = element->PreferredHeight();
    tab->OnTabStateChanged.Subscribe(this, [=](bool opened) {
        element->SetMinHeight(opened ? minHeight : 0);
        element->SetPreferredHeight(opened ? preferedHeight : 0);
    });
}

void DeactivateObjectWhenTabIsClosed::Describe(Fields<DeactivateObjectWhenTabIsClosed>& fields)
{
    fields.Required("tabItem", &DeactivateObjectWhenTabIsClosed::tabItem);
    fields.Required("objectToDeactivate", &DeactivateObjectWhenTabIsClosed::objectToDeactivate);
    fields.Optional("delay", &DeactivateObjectWhenTabIsClosed::delay);
}

void DeactivateObjectWhenTabIsClosed::OnStart()
{
    tabItem->BeforeTabOpen.Subscribe(this, [this] {
        // A tab reopened before the delay is over must cancel the pending switch. With a delay of
        // 0.5 and a reopening after 0.3 seconds, the object would otherwise vanish 0.2 seconds
        // later.
        closeRoutine.Stop();
        setActive(true);
    });
    tabItem->OnTabStateChanged.Subscribe(this, [this](bool opened) {
        // Opening needs nothing here, because BeforeTabOpen has already activated the object, in
        // time for the opening to be seen.
        if (opened)
            return;
        closeRoutine.Stop();
        closeRoutine = CallAfter(delay, [this] { setActive(false); });
    });
}

void DeactivateObjectWhenTabIsClosed::setActive(bool active)
{
    if (objectToDeactivate)
        objectToDeactivate->SetActive(active);
}

void RefreshScrollrectOnTabChange::OnWake()
{
    TabController* tabController = FindComponent<TabController>();
    const Ref<ui::ScrollView> scroll = FindInParents<ui::ScrollView>();
    // Without both partners there is nothing to refresh, so the component removes itself.
    if (!tabController || !scroll)
        return Destroy(this);
    tabController->OpenedTab.Subscribe(this, [scroll] {
        if (scroll)
            scroll->SetNormalizedPosition({0, 1});
    });
}

void PanelResizer::Describe(Fields<PanelResizer>& fields)
{
    fields.Required("panelToTistenTo", &PanelResizer::panelToTistenTo);
    fields.Optional("useTabController", &PanelResizer::useTabController);
}

void PanelResizer::OnStart()
{
    layoutElementToResize = GetObject().FindOrAdd<ui::LayoutElement>();
    panelTransform = ui::RectOf(*panelToTistenTo);
    panelTabController = panelToTistenTo->FindComponent<TabController>();
    // Starting from the present height means that nothing is resized until the panel first
    // changes.
    oldheight = panelTransform->Height();
}

void PanelResizer::OnFrame()
{
    constexpr float TabHeader = 120;

    // The active tab is looked up each frame, as it can change at any time. While no tab is
    // active, the last rectangle stays in use.
    if (useTabController && panelTabController && panelTabController->GetActiveTab())
        panelTransform = ui::RectOf(*panelTabController->GetActiveTab());
    if (!panelTransform || panelTransform->Height() == oldheight)
        return;

    // The panel's bare height is stored, without the header, so that the comparison above stays
    // like with like.
    oldheight = panelTransform->Height();
    minSizeTween.Kill();
    // An active tab 300 high gives a target of 420 with the tab controller in use, and a panel of
    // 300 gives 300 without it. If the panel is itself animating, each new height replaces the
    // running tween, which starts afresh from the current minimum.
    minSizeTween =
        TweenProperty(*layoutElementToResize, &ui::LayoutElement::MinHeight, &ui::LayoutElement::SetMinHeight,
                      oldheight + (useTabController ? TabHeader : 0), 0.2f);
}
