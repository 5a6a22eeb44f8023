#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"

/// Base of what shows the state of a toggle, from its start on: the authored toggle, or else the one beside it.
class ToggleFollower : public engine::Component {
public:
    static void Describe(engine::Fields<ToggleFollower>& fields);

protected:
    void OnStart() override;

    virtual void show(bool isOn) = 0;
    /// Does nothing before the start.
    void showAgain();

    engine::Ref<engine::ui::Toggle> toggle;

private:
    bool isSetup = false;
};

/// Tells the toggle's animator by triggers.
class ToggleAnimatorExtension : public ToggleFollower {
public:
    static void Describe(engine::Fields<ToggleAnimatorExtension>& fields);

protected:
    void OnEnable() override { showAgain(); }
    void show(bool isOn) override;

private:
    std::string selectTrigger = "Selected";
    std::string deselectTrigger = "Deselected";
};

/// Swaps a sprite.
class ToggleExtension : public ToggleFollower {
public:
    static void Describe(engine::Fields<ToggleExtension>& fields);

protected:
    void show(bool isOn) override { targetGraphic->SetSprite(isOn ? spriteActive : spriteInactive); }

private:
    engine::Ref<engine::ui::Image> targetGraphic;
    std::shared_ptr<engine::Sprite> spriteActive;
    std::shared_ptr<engine::Sprite> spriteInactive;
};

class SetActiveOfComponentByToggleStatus : public ToggleFollower {
public:
    static void Describe(engine::Fields<SetActiveOfComponentByToggleStatus>& fields);

protected:
    void show(bool isOn) override;

private:
    engine::Ref<engine::Component> target;
};

/// Keeps one of two objects active.
class SwitchStateByGOActivation : public ToggleFollower {
public:
    static void Describe(engine::Fields<SwitchStateByGOActivation>& fields);

protected:
    void show(bool isOn) override;

private:
    engine::Ref<engine::Object> on;
    engine::Ref<engine::Object> off;
};

/// Cross-fades two images.
class SwitchStateByImageFading : public ToggleFollower {
public:
    static void Describe(engine::Fields<SwitchStateByImageFading>& fields);

    /// Shows the state at once.
    void Refresh();
    void SwapImages() { std::swap(on, off); }

protected:
    void OnStart() override;
    void show(bool isOn) override;

private:
    engine::Ref<engine::ui::Image> on;
    engine::Ref<engine::ui::Image> off;

    engine::Tween onTween;
    engine::Tween offTween;
};

/// Inverts the look of a toggle that fades between two images, for an input whose "on" reads as off.
class BoolValueGUISettings : public engine::Component {
public:
    static void Describe(engine::Fields<BoolValueGUISettings>& fields);

    /// Takes effect in the next frame, when the control has started.
    void applySettings(engine::Ref<engine::Object> toggleControl);
};
