#pragma once

#include "engine/scene/Component.h"

/// Notes whether the pointer is over the display. Bind the two operations to its pointer's entering and leaving.
class MouseController : public engine::Component {
public:
    static void Describe(engine::Fields<MouseController>& fields);

    static bool IsMouseOverUI();

    void MouseGUIEnter();
    void MouseGUIExit();

protected:
    /// A display that goes away under the pointer is never left.
    void OnDisable() override { MouseGUIExit(); }
};
