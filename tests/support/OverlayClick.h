#pragma once

#include <string_view>

namespace engine {
class World;
}

/// Clicks the developer overlay's button with this text, in four frames. Without such a button the test fails.
void ClickOverlayButton(engine::World& world, std::string_view text);
