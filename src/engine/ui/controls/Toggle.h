#pragma once

#include "engine/ui/controls/Control.h"

namespace engine::ui {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Control {
public:
    static void Describe(Fields<Toggle>& fields);

    /// Raised at once by each change, from the player or from code.
    BindableEvent<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    /// In a group, the toggle that was on goes off first, with its event.
    void SetOn(bool on) { set(on, true); }
    /// Raises no event, of this toggle or of its group's others.
    void SetOnSilently(bool on) { set(on, false); }

    ToggleGroup* Group() const;
    /// A toggle that is on when it joins switches the others off.
    void SetGroup(ToggleGroup* value);

    bool IsLit() const override { return isOn || Control::IsLit(); }
    void OnPointerClick(const Pointer&) override;

protected:
    void OnWake() override { SetGroup(Group()); }

private:
    void set(bool on, bool notify);
    void switchOthersOff(bool notify);

    bool isOn = false;
    Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on, whether their objects are active or not.
class ToggleGroup : public Component {
public:
    static void Describe(Fields<ToggleGroup>& fields);

    /// Whether a click on the toggle that is on switches it off. Code always may.
    bool AllowsAllOff() const { return allowAllOff; }
    void SetAllowsAllOff(bool allow) { allowAllOff = allow; }

    /// Null when all are off.
    Toggle* ActiveToggle() const;
    /// With the toggle's event.
    void SwitchAllOff();

private:
    friend class Toggle;

    bool allowAllOff = false;
    Refs<Toggle> members;
};

} // namespace engine::ui
