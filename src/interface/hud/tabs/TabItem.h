#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Text.h"

/// Close a tab through this wherever it may be guarded by a proxy.
class IClosableTabItem {
public:
    virtual ~IClosableTabItem() = default;
    virtual void Close() = 0;
};

/// A tab that shows and hides its panel: by the triggers "OnClick" and "closepanel" of the panel's animator, or else by
/// fading the canvas group on its own object.
class TabItem : public engine::Component, public IClosableTabItem {
public:
    static void Describe(engine::Fields<TabItem>& fields);

    virtual void Open();
    void Close() override;
    virtual void Toggle();

    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool opened) { isOpened = opened; }

    engine::Event<> BeforeTabOpen;
    /// With false, as closing begins.
    engine::Event<bool> OnTabStateWillChange;
    /// True for opened. A listener still reads the old IsOpened, except of a SubTabItem.
    engine::Event<bool> OnTabStateChanged;

    /// For whoever builds the tab.
    engine::Ref<engine::Tracked> userInformation;

protected:
    void OnStart() override;

    engine::ui::Rect* secondChild() const;

private:
    void showPanel(bool shown);

    bool isOpened = false;
    /// Left out, it is the second child.
    engine::Ref<engine::ui::Rect> panelToOpen;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Tween fade;
};

/// A tab that is shown by activating its own object.
class SubTabItem : public TabItem {
public:
    static void Describe(engine::Fields<SubTabItem>& fields);

    void Open() override { show(true); }
    void Close() override { show(false); }

protected:
    void OnStart() override {}

private:
    void show(bool shown);

    std::shared_ptr<engine::Font> activeFont;
    std::shared_ptr<engine::Font> inactiveFont;
    engine::Ref<engine::ui::Text> textToBold;
};

/// Guards the closing of a tab.
class AbstractTabItemProxy : public engine::Component, public IClosableTabItem {
public:
    static void Describe(engine::Fields<AbstractTabItemProxy>& fields);

    void Close() override;

protected:
    virtual bool allowedToClose() = 0;
    /// May ask the operator, and close the tab later.
    virtual void actionWhenNotAllowed(IClosableTabItem& tab) = 0;

    engine::Ref<TabItem> tabToProxy;
};
