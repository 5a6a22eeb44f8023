#pragma once

#include "engine/core/System.h"
#include "engine/scene/Object.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace engine::ui {

/// Hands the pointer to the interface's handlers, and tells the input layer what the interface took. A service.
class PointerDispatcher : public System {
public:
    void OnInterfaceInput() override;

private:
    void hover(Object* target);
    void press(Object* target);
    void move();
    void release(Object* target);

    Pointer pointer;
    /// The object under the pointer, then its ancestors.
    Refs<Object> hovered;
    Refs<Object> wasHovered;
    Ref<Object> pressed;
    /// Gets the drag once the pointer has moved far enough.
    Ref<Object> draggable;
    bool dragging = false;
    /// The press began on the 3D view, so controls that it passes over stay quiet.
    bool pressedOutside = false;
};

/// The object that gets a gesture which begins on `target`; null when none takes it.
Object* FindReceiver(Object* target, Gesture gesture);

} // namespace engine::ui
