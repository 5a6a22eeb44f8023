#pragma once

namespace engine {

/// A key or button in this frame.
struct ButtonState {
    bool held = false;     ///< It is down, also in the frame in which it went down.
    bool pressed = false;  ///< It went down in this frame.
    bool released = false; ///< It came up in this frame.

    bool Changed() const { return pressed || released; }

    /// The state of the next frame, in which it is `down` or not.
    ButtonState Next(bool down) const { return {down, down && !held, !down && held}; }
};

} // namespace engine
