#pragma once

#include "engine/core/System.h"
#include "engine/input/ButtonState.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touches.h"

#include <array>
#include <map>
#include <span>
#include <vector>

namespace engine {

/// One step of text entry: typed characters, or a key that went down or repeated.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// Keyboard, mouse and fingers as they stand in this frame: `Use<Input>().Button("Horn").pressed`.
///
/// The window or a test posts events, and each frame begins by taking them in. However quick a person is and however
/// slow the frame, nothing is lost or reordered: events that would hide an earlier one wait for the next frame.
///
/// A mouse can do all that a finger can, and the other way round. The first finger is the pointer and its primary
/// button, the held primary button is a first touch, and the wheel over the 3D view is a pinch of two touches.
class Input : public System {
public:
    /// With the named inputs of the configuration's section "input".
    Input();

    /// A named input of the configuration. Keys that go down during typing, or with Control or Alt, do not count for
    /// it. An unknown name is never down.
    ButtonState Button(std::string_view name) const;
    /// From -1 to 1 for keys; unbounded for the pointer's motion; 0 for an unknown name.
    float Axis(std::string_view name) const;

    ButtonState Button(Key key) const { return keys[static_cast<std::size_t>(key)].state; }
    ButtonState Button(PointerButton button) const { return pointerButtons[static_cast<std::size_t>(button)]; }
    /// Whether any key or pointer button went down in this frame.
    bool AnyPressed() const;
    bool IsShiftHeld() const { return Button(Key::LeftShift).held || Button(Key::RightShift).held; }
    bool IsControlHeld() const { return Button(Key::LeftControl).held || Button(Key::RightControl).held; }
    /// This frame's typing, in order.
    std::span<const Keystroke> Keystrokes() const { return keystrokes; }

    /// Pixels from the lower left corner of the screen.
    Vector2 PointerPosition() const { return pointerPosition; }
    /// Pixels moved in this frame. The jump to where a press begins is no motion.
    Vector2 PointerDelta() const { return pointerDelta; }
    /// Notches turned in this frame: y is positive away from the player.
    Vector2 Wheel() const { return wheel; }
    std::span<const Touch> Touches() const { return touches.All(); }

    /// Claims the present press of the primary button, for a control of the interface or of a 3D console.
    void TakePress() { pressTaken = true; }
    /// True from `TakePress` up to and including the frame of the release. Such a drag must turn no camera.
    bool IsPressTaken() const { return pressTaken; }
    /// The interface keeps these two up to date.
    void SetPointerOverInterface(bool over) { pointerOverInterface = over; }
    bool IsPointerOverInterface() const { return pointerOverInterface; }
    void SetTyping(bool value) { typing = value; }
    bool IsTyping() const { return typing; }

    /// Adds a named input, or replaces the one of the same name.
    void Bind(InputBinding binding);
    const InputBinding* FindBinding(std::string_view name) const;

    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    bool HasWaitingEvents() const { return !queue.empty(); }
    /// The same motion of the hand turns and zooms as far on any screen.
    void SetDotsPerInch(float value) { dotsPerInch = value; }

    /// Takes in the posted events.
    void OnInput() override;

private:
    /// What a held key means to named inputs. It is fixed when the key goes down.
    enum class Meaning : std::uint8_t { Plain, Shifted, Nothing };

    struct TrackedKey {
        ButtonState state;
        Meaning meaning = Meaning::Plain;
    };

    struct NamedInput {
        InputBinding binding;
        ButtonState state;
        float value = 0;
    };

    /// Each returns false when the event has to wait for the next frame.
    bool take(const KeyEvent& event);
    bool take(const TextEvent& event);
    bool take(const MouseMoveEvent& event);
    bool take(const MouseButtonEvent& event);
    bool take(const WheelEvent& event);
    bool take(const FingerEvent& event);

    void forgetLastFrame();
    Meaning meaningOf(Key key) const;
    void movePointer(Vector2 position);
    void setPointerButton(PointerButton button, bool down);
    bool anyHeld(std::span<const KeyChord> chords) const;
    void update(NamedInput& input, float seconds) const;

    std::vector<InputEvent> queue;
    std::array<TrackedKey, KeyCount> keys;
    std::vector<Keystroke> keystrokes;
    std::map<std::string, NamedInput, std::less<>> named;

    std::array<ButtonState, 3> pointerButtons;
    Vector2 pointerPosition;
    Vector2 pointerDelta;
    Vector2 wheel;
    float dotsPerInch = 96;
    TouchList touches;
    WheelPinch pinch;
    std::optional<std::int64_t> pointingFinger; ///< The finger, or the mouse, that holds the primary button.

    bool pressTaken = false;
    bool pointerOverInterface = false;
    bool typing = false;
};

} // namespace engine
