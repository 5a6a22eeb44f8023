#pragma once

#include "engine/scene/Component.h"
#include "ride/rigging/CloneHandlers.h"

namespace engine {
class LodGroup;
}

/// Fills the levels of a level-of-detail group by the names of the renderers' objects.
class AssignLODS : public engine::Component {
public:
    static void Describe(engine::Fields<AssignLODS>& fields);

    /// A name with "LOD2" joins the last level, "LOD1" the one before and "LOD0" the one before that; a name without
    /// "LOD" joins all. Renderers of a nearer group are left to that.
    static void RefreshLODs(engine::LodGroup& group);
    /// The same for the group beside it.
    void refreshLODs();
};

/// Has the nearest level-of-detail group above it take in the parts that were cloned.
class RefreshLODsAfterClone : public engine::Component, public IClonedInstancesHandler {
public:
    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;
};
