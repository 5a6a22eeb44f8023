#pragma once

#include "customization/parts/AbstractPart.h"
#include "engine/render/Material.h"

/// A lamp that is only a glowing material, and belongs to no spotlight group. It makes its own copy as it starts.
class RideMaterialBasedSpotlight : public AbstractPart {
public:
    static void Describe(engine::Fields<RideMaterialBasedSpotlight>& fields);

    void SetOn(bool on);

protected:
    void OnStart() override;

private:
    std::shared_ptr<engine::Material> materialOnRide;
    /// Where the lamp's renderers are; by default its own object.
    engine::Ref<engine::Object> searchArea;
};
