#include "engine/ui/controls/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::Describe(Fields<Toggle>& fields)
{
    fields.Inherit<Control>();
    fields.Optional("isOn", &Toggle::isOn);
    fields.Optional("group", &Toggle::group);
    fields.Optional("onValueChanged", &Toggle::OnValueChanged);
    fields.Operation("SetOn", &Toggle::SetOn);
}

ToggleGroup* Toggle::Group() const
{
    return group;
}

void Toggle::SetGroup(ToggleGroup* value)
{
    if (group)
        std::erase_if(group->members, [this](const Toggle* member) { return !member || member == this; });
    group = value;
    if (group)
        group->members.emplace_back(this);
    if (isOn)
        switchOthersOff(true);
}

void Toggle::OnPointerClick(const Pointer&)
{
    const bool mustStayOn = isOn && group && group->IsEnabled() && !group->AllowsAllOff();
    if (IsOperable() && !mustStayOn)
        SetOn(!isOn);
}

void Toggle::set(bool on, bool notify)
{
    if (std::exchange(isOn, on) == on)
        return;
    if (on)
        switchOthersOff(notify);
    // A listener of the toggle that went off may have changed this one again, and has then raised the event.
    if (notify && isOn == on)
        OnValueChanged.Raise(on);
}

void Toggle::switchOthersOff(bool notify)
{
    // By index, since listeners may change the group.
    for (std::size_t i = 0; isOn && group && group->IsEnabled() && i < group->members.size(); ++i)
        if (Toggle* other = group->members[i]; other && other != this)
            other->set(false, notify);
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields)
{
    fields.Optional("allowAllOff", &ToggleGroup::allowAllOff);
    fields.Operation("SwitchAllOff", &ToggleGroup::SwitchAllOff);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(members, [](const Toggle* member) { return member && member->IsOn(); });
    return found == members.end() ? nullptr : found->Get();
}

void ToggleGroup::SwitchAllOff()
{
    if (Toggle* active = ActiveToggle())
        active->SetOn(false);
}

} // namespace engine::ui
