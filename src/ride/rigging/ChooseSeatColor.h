#pragma once

#include "engine/scene/Component.h"
#include "ride/rigging/CloneHandlers.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

/// One material slot of one renderer.
struct TargetRenderer {
    static void Describe(engine::Fields<TargetRenderer>& fields);
    engine::Status Validate() const;

    engine::Ref<engine::MeshRenderer> targetRenderer;
    int materialIndex = 0;
};

/// Paints a cloned seat by its index, so that the colours run once through the list around the ride.
class ChooseSeatColor : public engine::Component, public IClonedInstanceHandler {
public:
    static void Describe(engine::Fields<ChooseSeatColor>& fields);
    engine::Status Validate() const override;

    void clonedInstance(int seatNum, int seatCount) override;

private:
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<TargetRenderer> renderers;
};
