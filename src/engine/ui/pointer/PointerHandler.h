#pragma once

#include "engine/math/Vector.h"

namespace engine::ui {

/// In pixels, with y upwards.
struct Pointer {
    Vector2 position;
    /// Where the present or last press began.
    Vector2 pressPosition;
};

/// What the pointer can begin on the interface.
enum class Gesture { Press, Drag, Wheel };

/// For components that answer the pointer.
///
/// A gesture goes to the first object, from the graphic under the pointer up to its canvas, that has a handler which
/// takes it, and there to each such handler. Enter and exit go to that graphic's object and all its ancestors. What
/// was begun is always ended, even when the object has been deactivated since.
class IPointerHandler {
public:
    virtual bool Takes(Gesture gesture) const = 0;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(const Pointer&) {}
    /// At the release, or when an object further up takes the press over as its drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After OnPointerUp, when the release was over the pressed object.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    /// Whenever the pointer has moved.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// In notches: y is positive away from the player.
    virtual void OnWheel(Vector2) {}

protected:
    ~IPointerHandler() = default;
};

} // namespace engine::ui
