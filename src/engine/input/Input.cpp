/*
 * Turns the queue of posted events into the state of one frame. OnInput clears what lasted for a
 * single frame, then hands events in order to the overloads of take until one declines; that one
 * and those behind it stay queued. The wheel's pinch and then the named inputs are brought up to
 * date from the result. The mouse's primary button runs through the finger path under an id of its
 * own, so both devices share the rules for touches and the pointer.
 */
#include "engine/input/Input.h"

#include "engine/content/Config.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Must differ from the ids of the wheel's pinch in Touches.cpp, -2 and -3, and from any id that a
// device reports.
constexpr std::int64_t MouseFinger = -1;
constexpr float PinchInchesPerNotch = 0.025f;
constexpr float AxisUnitsPerInch = 10;

} // namespace

Input::Input()
{
    for (InputBinding& binding : Use<Config>().Section<std::vector<InputBinding>>("input"))
        Bind(std::move(binding));
}

ButtonState Input::Button(std::string_view name) const
{
    const auto found = named.find(name);
    return found == named.end() ? ButtonState{} : found->second.state;
}

float Input::Axis(std::string_view name) const
{
    const auto found = named.find(name);
    return found == named.end() ? 0 : found->second.value;
}

bool Input::AnyPressed() const
{
    return std::ranges::any_of(keys, &ButtonState::pressed, &TrackedKey::state) ||
           std::ranges::any_of(pointerButtons, &ButtonState::pressed);
}

void Input::Bind(InputBinding binding)
{
    // Looked up before the move, which may empty binding.name. State and value of a replaced input
    // live on, so a key held meanwhile gives no second press.
    NamedInput& input = named[binding.name];
    input.binding = std::move(binding);
}

const InputBinding* Input::FindBinding(std::string_view name) const
{
    const auto found = named.find(name);
    return found == named.end() ? nullptr : &found->second.binding;
}

void Input::OnInput()
{
    const float seconds = Time::RealDelta();
    forgetLastFrame();

    auto next = queue.begin();
    // An overload that returns false must have changed nothing, because the same event is offered
    // again in the next frame. forgetLastFrame has cleared the changes they wait for, so the first
    // event gets through and the queue cannot stall.
    while (next != queue.end() && std::visit([this](const auto& event) { return take(event); }, *next))
        ++next;
    queue.erase(queue.begin(), next);

    if (!pointerOverInterface)
        pinch.Spread(wheel.y * PinchInchesPerNotch * dotsPerInch);
    // After the events, so that a new touch ends the pinch in this very frame, and before the
    // named inputs, which ask whether it is active.
    pinch.Advance(touches, pointerPosition, seconds);

    for (auto& [name, input] : named)
        update(input, seconds);
}

void Input::forgetLastFrame()
{
    // Here held is still last frame's value, so the claim outlives the frame of the release and
    // falls in the one after.
    if (!Button(PointerButton::Primary).held)
        pressTaken = false;
    for (TrackedKey& key : keys)
        key.state = {.held = key.state.held};
    for (ButtonState& button : pointerButtons)
        button = {.held = button.held};
    keystrokes.clear();
    pointerDelta = {};
    wheel = {};
    touches.BeginFrame();
}

bool Input::take(const KeyEvent& event)
{
    TrackedKey& key = keys[static_cast<std::size_t>(event.key)];
    if (event.down != key.state.held) {
        // A modifier outlasts the keys of its chord by a frame, so that they see it both going down and coming up.
        const bool endsChord = IsModifier(event.key) && !event.down &&
                               std::ranges::any_of(keys, &ButtonState::Changed, &TrackedKey::state);
        // A click may start or end typing, which decides what the key means.
        if (key.state.Changed() || endsChord || Button(PointerButton::Primary).Changed())
            return false;
        key.state = key.state.Next(event.down);
        key.meaning = meaningOf(event.key);
    }
    // Repeats of a held key skip the block above but still count as typing.
    if (event.down)
        keystrokes.push_back({event.key, {}});
    return true;
}

bool Input::take(const TextEvent& event)
{
    if (Button(PointerButton::Primary).Changed())
        return false;
    keystrokes.push_back({Key::None, event.text});
    return true;
}

bool Input::take(const MouseMoveEvent& event)
{
    if (std::ranges::any_of(pointerButtons, &ButtonState::Changed))
        return false;
    if (pointingFinger == MouseFinger)
        touches.Apply({MouseFinger, event.position, true});
    if (pointingFinger.value_or(MouseFinger) == MouseFinger)
        movePointer(event.position);
    return true;
}

bool Input::take(const MouseButtonEvent& event)
{
    if (event.button == PointerButton::Primary)
        return take(FingerEvent{MouseFinger, pointerPosition, event.down});
    if (Button(event.button).Changed())
        return false;
    setPointerButton(event.button, event.down);
    return true;
}

bool Input::take(const WheelEvent& event)
{
    // The interface first has to learn what the pointer is over now.
    if (pointerDelta != Vector2{})
        return false;
    wheel += event.notches;
    return true;
}

bool Input::take(const FingerEvent& event)
{
    const Touch* touch = touches.Find(event.finger);
    const bool becomesPointer = !touch && event.down && !pointingFinger;
    // A tap whose down and up arrive together thus spans two frames: Began in one, Ended in the
    // next.
    if (touch && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended))
        return false;
    if (becomesPointer && Button(PointerButton::Primary).Changed())
        return false;
    // The end of a drag is seen with the button still held.
    if (touch && touch->phase == TouchPhase::Moved && !event.down)
        return false;

    touches.Apply(event);
    if (becomesPointer)
        pointingFinger = event.finger;
    // Further fingers are only touches. When the pointing finger lifts, none of them takes over,
    // since becomesPointer asks for a finger not yet listed.
    if (pointingFinger != event.finger)
        return true;

    movePointer(event.position);
    if (becomesPointer)
        pointerDelta = {};
    if (becomesPointer || !event.down)
        setPointerButton(PointerButton::Primary, event.down);
    if (!event.down)
        pointingFinger.reset();
    return true;
}

Input::Meaning Input::meaningOf(Key key) const
{
    if (typing || IsControlHeld() || Button(Key::LeftAlt).held)
        return Meaning::Nothing;
    const auto hasChord = [chord = KeyChord{key, true}](const auto& entry) {
        const InputBinding& binding = entry.second.binding;
        return std::ranges::count(binding.keys, chord) + std::ranges::count(binding.negative, chord) > 0;
    };
    // Shift matters only to keys bound with it. If "Shift+1" is bound, Shift and 1 do not drive an
    // input on plain "1"; if no chord has Shift with W, Shift and W still drive "W".
    return IsShiftHeld() && std::ranges::any_of(named, hasChord) ? Meaning::Shifted : Meaning::Plain;
}

void Input::movePointer(Vector2 position)
{
    pointerDelta += position - pointerPosition;
    pointerPosition = position;
}

void Input::setPointerButton(PointerButton button, bool down)
{
    pointerButtons[static_cast<std::size_t>(button)] = Button(button).Next(down);
}

bool Input::anyHeld(std::span<const KeyChord> chords) const
{
    return std::ranges::any_of(chords, [this](KeyChord chord) {
        const TrackedKey& key = keys[static_cast<std::size_t>(chord.key)];
        return key.state.held && key.meaning == (chord.shift ? Meaning::Shifted : Meaning::Plain);
    });
}

void Input::update(NamedInput& input, float seconds) const
{
    const InputBinding& binding = input.binding;
    if (binding.pointer != PointerAxis::None) {
        // To a camera a pinch looks like a drag, and the hand on the wheel is never quite still.
        const Vector2 motion = pinch.IsActive() ? Vector2{} : pointerDelta;
        input.value = (binding.pointer == PointerAxis::X ? motion.x : motion.y) * AxisUnitsPerInch / dotsPerInch;
        return;
    }

    const bool positive = anyHeld(binding.keys);
    const bool negative = anyHeld(binding.negative);
    input.state = input.state.Next(positive || negative);

    const float target = static_cast<float>(positive - negative);
    // Reversing starts from rest: at 0.6 with target -1 the value drops to 0 first. That leaves at
    // most 1 to go, so a step of 1 arrives within one frame.
    if (input.value * target < 0)
        input.value = 0;
    const float step = binding.seconds > 0 ? seconds / binding.seconds : 1;
    // With binding.seconds = 0.5 and a frame of 0.02 the step is 0.04; from 0.98 the target 1 lies
    // within reach and is met exactly.
    input.value = std::clamp(target, input.value - step, input.value + step);
}

} // namespace engine
