/*
 * Finds a button of the developer overlay by its text and clicks it through the input queue, as a
 * pointer would.
 */
#include "support/OverlayClick.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/DeveloperOverlay.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

void ClickOverlayButton(World& world, std::string_view text)
{
    const auto entries = Use<ui::DeveloperOverlay>().Entries();
    const auto button = std::ranges::find(entries, text, &ui::DeveloperOverlay::Entry::text);
    // This leaves only this function; the calling test goes on.
    ASSERT_NE(button, entries.end()) << text;
    Use<Input>().Post(MouseMoveEvent{button->area.Center()});
    for (const bool down : {true, false}) {
        Use<Input>().Post(MouseButtonEvent{PointerButton::Primary, down});
        // Press and release get frames of their own, so neither hides the other.
        for (int frame = 0; frame < 2; ++frame)
            world.Step(1.0f / 60);
    }
}
