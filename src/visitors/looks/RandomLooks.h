#pragma once

#include "engine/render/Renderer.h"
#include "foundation/core/InstancePool.h"
#include "visitors/Namespaces.h"

namespace Quillon::Appearance {

/// Each time it is enabled, draws one material and gives it to all its renderers.
class ChooseRandomMaterialForRenderer : public engine::Component {
public:
    static void Describe(engine::Fields<ChooseRandomMaterialForRenderer>& fields);
    engine::Status Validate() const override;

protected:
    void OnEnable() override;

private:
    /// The slot of each renderer; by default the first.
    std::vector<int> materialIndexesInRenderers;
    engine::MaterialList materialsToChooseFrom;
    engine::Refs<engine::Renderer> renderersToChooseFor;
};

/// A moment after it is enabled, puts one of several pooled objects under a holder, and has the level-of-detail group
/// above it take that in. Disabling it returns all that the holder carries.
class SpawnRandomObject : public engine::Component {
public:
    static void Describe(engine::Fields<SpawnRandomObject>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void spawn();
    void refreshLevels() const;

    engine::Ref<engine::Transform> dummyHolder;
    /// Templates; an empty entry stands for nothing.
    engine::Refs<engine::Transform> possibleObjects;

    engine::Ref<InstancePool> pool;
    engine::RoutineHandle pendingSpawn;
};

} // namespace Quillon::Appearance
