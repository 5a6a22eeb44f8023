#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Merges scenery that will not move again into one mesh for each material, which saves draw calls.
class MeshCombiner : public Component {
public:
    /// Takes the enabled mesh renderers on and below its object, apart from those with levels of detail, and disables
    /// them. The merged ones are its new children.
    void CombineAll();
};

} // namespace engine
