#pragma once

#include "effects/lights/FloodlightMaterials.h"
#include "engine/render/Renderer.h"

/// Makes the renderers on and below its object cage lights of a spotlight group.
class RideSingleCageLightHinter : public engine::Component {
public:
    static void Describe(engine::Fields<RideSingleCageLightHinter>& fields);

    int MyGroup() const { return myGroup; }

private:
    int myGroup = 0;
};

/// Lets each cage light wear the material of its group's current lens, and so its tint and its glow. It sits beside
/// the creator of those materials.
class RideSingleCageLightController : public engine::Component {
public:
    static void Describe(engine::Fields<RideSingleCageLightController>& fields);

protected:
    void OnStart() override;

private:
    struct Glass {
        int group;
        engine::Ref<engine::Renderer> renderer;
        int slot;
    };

    void showColor(int group, engine::Color color);

    /// The last slot with a material of its name is the glass, or else the first.
    std::shared_ptr<engine::Material> originalMaterial;

    std::vector<Glass> glasses;
    /// Collected at the first colour.
    std::optional<engine::Refs<RideSpotlightGoupFloodlightMaterials>> materialGroups;
};
