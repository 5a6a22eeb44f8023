#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/pointer/PointerHandler.h"
#include "engine/ui/pointer/Selection.h"

namespace engine::ui {

enum class ControlState { Normal, Hovered, Pressed, Disabled };

/// The triggers that a control sets, as its state changes, on an animator beside it that has them.
namespace StateTrigger {
constexpr std::string_view Normal = "Normal";
constexpr std::string_view Highlighted = "Highlighted";
constexpr std::string_view Pressed = "Pressed";
constexpr std::string_view Disabled = "Disabled";
} // namespace StateTrigger

/// Base of what the player operates. The pointer reaches it through the graphics on its object and below it; its
/// look comes from StateColors and StateOffset on those, or from an animator.
class Control : public Component, public IPointerHandler, public ISelectable {
public:
    static void Describe(Fields<Control>& fields);

    /// The control's own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Enabled and interactable, and so are all canvas groups above it.
    bool IsOperable() const;

    ControlState State() const;
    /// Whether it shows as switched on: a toggle that is on, a field being edited, or any control that is marked.
    virtual bool IsLit() const { return marked; }

    bool Takes(Gesture gesture) const override { return gesture == Gesture::Press; }
    bool CanBeSelected() const override { return IsOperable(); }
    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }
    void OnPointerDown(const Pointer&) override { held = true; }
    void OnPointerUp(const Pointer&) override { held = false; }

protected:
    void OnLateFrame() override;

private:
    bool interactable = true;
    bool marked = false;

    bool hovered = false;
    bool held = false;
    ControlState animatedState = ControlState::Normal;
};

class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    BindableEvent<> OnClick;

    void OnPointerClick(const Pointer&) override;
};

/// Passes the pointer on as events. Beside a control it reports presses only while that is operable. Each OnDown is
/// followed by one OnUp, at the latest when the relay is disabled.
class PointerRelay : public Component, public IPointerHandler {
public:
    static void Describe(Fields<PointerRelay>& fields);

    BindableEvent<> OnEnter;
    BindableEvent<> OnExit;
    BindableEvent<> OnDown;
    BindableEvent<> OnUp;

    bool Takes(Gesture gesture) const override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

protected:
    void OnDisable() override;

private:
    bool inside = false;
    bool held = false;
};

} // namespace engine::ui
