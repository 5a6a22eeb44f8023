#pragma once

#include "engine/input/InputEvent.h"

#include <span>
#include <vector>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse standing in for one. It is listed for the last time with the phase `Ended`.
struct Touch {
    std::int64_t finger = 0;
    Vector2 position; ///< Pixels from the lower left corner.
    Vector2 delta;    ///< Pixels moved in this frame.
    TouchPhase phase = TouchPhase::Began;
};

/// The touches of one frame, oldest first.
class TouchList {
public:
    /// Drops the touches that have ended and puts the others at rest.
    void BeginFrame();
    void Apply(const FingerEvent& event);

    const Touch* Find(std::int64_t finger) const;
    std::span<const Touch> All() const { return touches; }

private:
    std::vector<Touch> touches;
};

/// Plays turns of the wheel as two fingers that spread or close smoothly about a point.
class WheelPinch {
public:
    /// Asks for the fingers to move this many pixels further apart (negative: together).
    void Spread(float pixels) { remaining += pixels; }
    /// Moves the fingers, once a frame. The pinch gives way at once to any other touch.
    void Advance(TouchList& touches, Vector2 pointer, float seconds);
    bool IsActive() const { return active; }

private:
    void place(TouchList& touches, bool down);

    Vector2 centre;
    float gap = 0;
    float remaining = 0;
    bool active = false;
};

} // namespace engine
