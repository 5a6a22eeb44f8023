#pragma once

#include "engine/core/Result.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {
class Object;
}

/// A place where a person can work a control.
struct Spot {
    /// Null for a button of the developer overlay.
    engine::Object* object = nullptr;
    engine::Vector2 pixel;
};

/// The active objects of the interface that a name means. It is an object's name or, when none is called so, the text
/// of a label. Names of ancestors, at any distance, may stand in front: "Settings/Volume/Handle".
std::vector<engine::Object*> FindNamed(std::string_view name);

/// Fails, and says why, unless exactly one thing of that name is visible, on the screen and not covered.
engine::Result<Spot> FindSpot(std::string_view name);
