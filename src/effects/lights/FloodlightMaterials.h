#pragma once

#include "effects/lights/RideLightsController.h"
#include "effects/lights/RideSpotlightColors.h"
#include "engine/render/Material.h"

/// The material of the lens that shows one colour.
struct ColorMaterial {
    static void Describe(engine::Fields<ColorMaterial>& fields);

    RideSpotlightColors::ColorName colorName = RideSpotlightColors::ColorName::YELLOW;
    std::shared_ptr<engine::Material> material;
};

/// Lets the lens of a spotlight group's colour glow while the group is on, and keeps its other lenses dark. A new
/// colour glows even while the group is off, until the next on-state is announced.
class RideSpotlightGoupFloodlightMaterials : public engine::Component {
public:
    const std::vector<ColorMaterial>& ColorMapping() const { return colorMapping; }
    void SetColorMapping(std::vector<ColorMaterial> mapping) { colorMapping = std::move(mapping); }
    int GroupResponsibleFor() const { return groupResponsibleFor; }
    void SetGroupResponsibleFor(int group) { groupResponsibleFor = group; }

    /// Null when the group has no lens of that colour.
    std::shared_ptr<engine::Material> MaterialFor(engine::Color color) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void showColor(int group, engine::Color color);
    void showState(int group, bool on);

    std::vector<ColorMaterial> colorMapping;
    engine::Ref<ISpotlightsEvents> events;
    int groupResponsibleFor = -1;
    /// The material of the lens that the last colour chose. None before the first colour, and for a colour that has
    /// no lens.
    std::shared_ptr<engine::Material> lastSetColorMapping;
};

/// As it starts, gives the lenses of each spotlight group copies of their materials, and adds a component beside itself
/// that drives them. A lens belongs to the nearest RideLightInformation. Put it before the controller, so that the
/// lenses hear of the first colours.
class CreateRideFloodlightMaterialsAccordingToSpotlights : public engine::Component {
public:
    static void Describe(engine::Fields<CreateRideFloodlightMaterialsAccordingToSpotlights>& fields);

protected:
    void OnStart() override;

private:
    std::vector<ColorMaterial> colorMapping;
    /// By default its own object.
    engine::Ref<engine::Transform> searchArea;
};
