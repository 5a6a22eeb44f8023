#pragma once

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

namespace engine::ui {

/// One choice out of a list that a click opens. A choice or a press elsewhere closes it.
class Dropdown : public Control {
public:
    static void Describe(Fields<Dropdown>& fields);

    /// Raised at once by each change, from the player or from code, with the index.
    BindableEvent<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    /// The value is silently brought into range.
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return list && list->GetObject().IsActiveSelf(); }
    void Open();
    void Close();

    bool IsLit() const override { return IsOpen(); }
    void OnPointerClick(const Pointer&) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void addItem(int index);
    void placeList(bool below);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    /// An inactive child with a canvas of its own. It hangs below the control, or above when there is no room.
    Ref<Rect> list;
    /// An inactive toggle with a text, inside the list. It is copied for each option, under the option's name.
    Ref<Toggle> item;

    Refs<Toggle> items;
};

} // namespace engine::ui
