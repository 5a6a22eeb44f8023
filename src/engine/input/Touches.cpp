/*
 * Keeps the list of touches through their phases and plays the wheel into it as two made-up
 * fingers. Within a frame BeginFrame has to come first, then the events through Apply, then
 * Advance, which tells foreign touches from its own by their number. The pinch writes straight to
 * the list, so its fingers never move the pointer.
 */
#include "engine/input/Touches.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t LeftPinchFinger = -2;
constexpr std::int64_t RightPinchFinger = -3;
constexpr float StartingGap = 400;    // Pixels: room for the longest spin of the wheel towards the player.
constexpr float PinchSeconds = 0.05f; // The time constant of the fingers' motion.
constexpr float SmallestSpread = 0.05f;

} // namespace

void TouchList::BeginFrame()
{
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

void TouchList::Apply(const FingerEvent& event)
{
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.down)
            touches.push_back({event.finger, event.position, {}, TouchPhase::Began});
        return;
    }
    // A touch that began in this frame keeps Began even if it moves.
    if (touch->phase == TouchPhase::Stationary && event.position != touch->position)
        touch->phase = TouchPhase::Moved;
    if (!event.down)
        touch->phase = TouchPhase::Ended;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
}

const Touch* TouchList::Find(std::int64_t finger) const
{
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    return touch == touches.end() ? nullptr : &*touch;
}

void WheelPinch::Advance(TouchList& touches, Vector2 pointer, float seconds)
{
    // Wheel turns made while another touch is listed are dropped, not saved up.
    if (touches.All().size() > (active ? 2 : 0))
        remaining = 0;

    // The exact comparison works because the last step below subtracts all that remains.
    if (remaining == 0) {
        if (active)
            place(touches, false);
    } else if (!active) {
        // The fingers rest for their first frame, as real ones do: cameras decide in it whether they may move.
        centre = pointer;
        gap = StartingGap;
        place(touches, true);
    } else {
        const bool last = std::abs(remaining) < SmallestSpread;
        // In 0.05 seconds about 63% of the rest is covered, so of 100 pixels 37 are left, however
        // many frames make up that time.
        const float spread = last ? remaining : remaining * (1 - std::exp(-seconds / PinchSeconds));
        remaining -= spread;
        gap = std::max(gap + spread, 0.0f);
        place(touches, true);
    }
}

void WheelPinch::place(TouchList& touches, bool down)
{
    touches.Apply({LeftPinchFinger, centre - Vector2{gap / 2, 0}, down});
    touches.Apply({RightPinchFinger, centre + Vector2{gap / 2, 0}, down});
    active = down;
}

} // namespace engine
