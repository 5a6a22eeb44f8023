#pragma once

#include "engine/geometry/MeshData.h"

namespace engine {

class Reader;
class Value;

/// Generates and merges the shapes that a table describes. Slots come in the order in which shapes first use them.
MeshData ReadShapes(const Value& value, Reader& reader);

} // namespace engine
