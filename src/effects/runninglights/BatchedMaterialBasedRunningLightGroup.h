#pragma once

#include "effects/runninglights/MaterialBasedRunningLightGroup.h"
#include "engine/render/MeshRenderer.h"

struct RendererManagementInfo {
    engine::Ref<engine::MeshRenderer> renderer;
};

/// Merges lamps that are meshes, which must stand as holder / lamp / renderer. `Bulbs` are one draw anyway, and are
/// left as they are.
class BatchedMaterialBasedRunningLightGroup : public MaterialBasedRunningLightGroup {
public:
    using MaterialBasedRunningLightGroup::AddRenderer;
    void Commit() override { Batch(); }

    /// Removes the last batch. Then each holder's lamps give way to one mesh for each level of detail, which is named
    /// after it: "LOD0" for renderers whose names end in "_LOD0".
    void Batch();

protected:
    void AddRenderer(const RendererInformation& lamp) override;

private:
    struct Holder {
        engine::Ref<engine::Transform> transform;
        std::vector<RendererManagementInfo> lamps;
    };

    void merge(const Holder& holder);

    std::vector<Holder> renderersToParents;
    engine::Refs<engine::Object> batchHolders;
};
