#pragma once

#include "engine/animation/Animator.h"
#include "interface/hud/tabs/TabItem.h"

/// A tab in a list: its entry grows to the height of its second child and its button slides in, and half a second
/// later the panel opens. Closing runs the other way.
class SidebarTabItem : public TabItem {
public:
    static void Describe(engine::Fields<SidebarTabItem>& fields);

    void Open() override;
    void Close() override;

    void Movebuttonin();
    void Movebuttonout();
    void Movebuttondown() { ButtonDownAnimation(); }
    void Movebuttonup() { ButtonUpAnimation(); }
    /// Grows the entry.
    void ButtonDownAnimation();
    void ButtonUpAnimation() { minSizeTween.PlayBackward(); }

    float LayoutElementMinHeight() const { return layoutElementToResize->MinHeight(); }
    void SetLayoutElementMinHeight(float height) { layoutElementToResize->SetMinHeight(height); }

protected:
    void OnStart() override;

private:
    engine::Routine opening();
    engine::Routine closing();

    engine::Ref<engine::Animator> buttonToMove;
    engine::Ref<engine::Object> buttonLayoutElement;

    engine::Ref<engine::ui::LayoutElement> layoutElementToResize;
    engine::Tween minSizeTween;
};
