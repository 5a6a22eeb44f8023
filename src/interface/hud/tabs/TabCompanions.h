#pragma once

#include "engine/ui/graphics/Image.h"
#include "interface/hud/tabs/TabController.h"

/// The arrow on a sub-tab's button: turned by its animator ("tabOpen", "tabClosed"), or else swapped.
class TabButtonState : public engine::Component {
public:
    static void Describe(engine::Fields<TabButtonState>& fields);

    void subscribeToTabItem(SubTabItem& tab);

private:
    void show(bool opened);

    engine::Ref<engine::ui::Image> arrowPanel;
    std::shared_ptr<engine::Sprite> arrowRight;
    std::shared_ptr<engine::Sprite> arrowDown;
};

/// Beside a tab and a layout element: the closed tab takes no room.
class TabItemCloseHeightZero : public engine::Component {
protected:
    void OnStart() override;
};

/// Deactivates an object a while after its tab has closed, so that the closing can still be seen.
class DeactivateObjectWhenTabIsClosed : public engine::Component {
public:
    static void Describe(engine::Fields<DeactivateObjectWhenTabIsClosed>& fields);

protected:
    void OnStart() override;

private:
    void setActive(bool active);

    engine::Ref<TabItem> tabItem;
    engine::Ref<engine::Object> objectToDeactivate;
    float delay = 0;

    engine::RoutineHandle closeRoutine;
};

/// Beside a tab controller inside a scroll view: each tab opens at its top.
class RefreshScrollrectOnTabChange : public engine::Component {
protected:
    void OnWake() override;
};

/// Lets its layout element follow the height of a panel, or of that panel's active tab.
class PanelResizer : public engine::Component {
public:
    static void Describe(engine::Fields<PanelResizer>& fields);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Object> panelToTistenTo;
    bool useTabController = false;

    engine::Ref<engine::ui::LayoutElement> layoutElementToResize;
    engine::Ref<engine::ui::Rect> panelTransform;
    engine::Ref<TabController> panelTabController;
    float oldheight = 0;
    engine::Tween minSizeTween;
};
