#pragma once

#include "engine/ui/controls/Control.h"

/// A button's place in its picker.
class IdReference : public engine::Component {
public:
    int Id = 0;
};

/// A row of buttons of which one is chosen. Their animators learn it by the flag "Selected".
class MultiLevelPicker : public engine::Component {
public:
    void setButtons(engine::Refs<engine::ui::Button> row);

    int Value() const { return value; }
    /// Raises the event, also when the value stays. An index outside the row marks no button.
    void SetValue(int index);

    engine::Event<> OnValueChanged;

private:
    engine::Refs<engine::ui::Button> buttons;
    int value = 0;
};
