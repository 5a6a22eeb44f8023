/*
 * Keeps an index into a list of texts and, while open, shows one copied toggle for each text. Open
 * builds the copies, places the list and scrolls to the current value; a choice closes the list
 * and then sets the value. While it is open, each frame checks that the selection still lies
 * within the dropdown.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine::ui {

void Dropdown::Describe(Fields<Dropdown>& fields)
{
    fields.Inherit<Control>();
    fields.Optional("options", &Dropdown::options);
    fields.Optional("value", &Dropdown::value);
    fields.Optional("caption", &Dropdown::caption);
    fields.Optional("list", &Dropdown::list);
    fields.Optional("item", &Dropdown::item);
    fields.Optional("onValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    // The toggles of an open list carry indices into the old options.
    Close();
    options = std::move(texts);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index)
{
    const int old = value;
    SetValueSilently(index);
    if (value != old)
        OnValueChanged.Raise(value);
}

void Dropdown::SetValueSilently(int index)
{
    // The upper limit is applied first, so that no options give 0 and not -1. With three options,
    // 7 becomes 2.
    value = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
    if (caption)
        caption->SetText(options.empty() ? std::string_view() : options[static_cast<std::size_t>(value)]);
}

void Dropdown::Open()
{
    if (IsOpen() || !list || !item || options.empty())
        return;
    // OnFrame closes the list once the selection is outside this object, so the dropdown selects
    // itself first.
    Use<Selection>().Select(&GetObject());
    // Copies outlive Close, which runs inside a copy's own event, and are destroyed here at the
    // next opening.
    for (Toggle* old : std::exchange(items, {}))
        DestroyNow(old ? &old->GetObject() : nullptr);
    for (int index = 0; index < static_cast<int>(options.size()); ++index)
        addItem(index);

    list->GetObject().SetActive(true);
    placeList(true);
    // The bounds count only once the list is active and laid out. It is tried below first, and
    // goes above if its lower edge falls under the screen's.
    UpdateLayout();
    placeList(list->ScreenBounds().y >= 0);
    // Position 1 is the top: with five options, value 1 gives 1 - 0.25 = 0.75.
    if (ScrollView* scroll = list->FindInChildren<ScrollView>())
        scroll->SetVerticalPosition(1 -
                                    InverseLerp(0, static_cast<float>(options.size() - 1), static_cast<float>(value)));
}

void Dropdown::Close()
{
    if (list)
        list->GetObject().SetActive(false);
}

void Dropdown::OnPointerClick(const Pointer&)
{
    if (IsOpen())
        Close();
    else if (IsOperable())
        Open();
}

void Dropdown::OnEnable()
{
    Close();
    SetValueSilently(value);
}

void Dropdown::OnFrame()
{
    if (!IsOpen())
        return;
    const Object* selected = Use<Selection>().Current();
    if (!selected || !selected->GetTransform().IsChildOf(GetTransform()) || !IsOperable())
        Close();
}

void Dropdown::addItem(int index)
{
    const std::string& option = options[static_cast<std::size_t>(index)];
    Object& copy = Instantiate(*item, item->GetTransform().Parent());
    copy.SetName(option);
    copy.SetActive(true);
    if (Text* label = copy.FindInChildren<Text>())
        label->SetText(option);

    Toggle& toggle = *copy.FindComponent<Toggle>();
    toggle.SetOnSilently(index == value);
    toggle.OnValueChanged.Subscribe(this, [this, index] {
        // Closes first, so that listeners to the new value find the list shut.
        Close();
        SetValue(index);
    });
    items.emplace_back(toggle);
}

void Dropdown::placeList(bool below)
{
    // Below, the list's top edge (pivot 1) hangs from its parent's bottom (anchor 0); above, it is
    // the reverse. An offset of 8 becomes -8 or 8.
    const float edge = below ? 0.0f : 1.0f;
    const Vector2 position = list->AnchoredPosition();
    list->SetAnchors({list->AnchorMin().x, edge}, {list->AnchorMax().x, edge});
    list->SetPivot({list->Pivot().x, 1 - edge});
    list->SetAnchoredPosition({position.x, below ? -std::abs(position.y) : std::abs(position.y)});
}

} // namespace engine::ui
