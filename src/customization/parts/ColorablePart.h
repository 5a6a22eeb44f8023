#pragma once

#include "customization/parts/AbstractColorablePart.h"
#include "engine/render/Material.h"

enum class COLORATION_TYPE { GRADIENT, COLOR };
enum class GRADIENT_DIRECTION { HORIZONTAL, VERTICAL };

/// Paints one material, in one colour or in a gradient along its UVs. Without `firstColors` it is magenta, or magenta
/// to cyan, until a preset colours it, so that a part that was forgotten stands out.
class ColorablePart : public AbstractColorablePart {
public:
    static void Describe(engine::Fields<ColorablePart>& fields);

    COLORATION_TYPE ColorationType() const { return colorationType; }
    void SetColorationType(COLORATION_TYPE type) { colorationType = type; }

    const std::shared_ptr<engine::Material>& ColorableMaterial() const { return colorableMaterial; }
    /// The material takes on the look of the part's template, if there is one.
    void SetColorableMaterial(std::shared_ptr<engine::Material> material);

    int AvailableColorsCount() const override { return colorationType == COLORATION_TYPE::COLOR ? 1 : 2; }

protected:
    void OnWake() override;
    void SetColorProcessing(int index, engine::Color color) override;

private:
    std::shared_ptr<engine::Material> colorableMaterial;
    COLORATION_TYPE colorationType = COLORATION_TYPE::GRADIENT;
    GRADIENT_DIRECTION gradientDirection = GRADIENT_DIRECTION::VERTICAL;
    std::shared_ptr<engine::Material> materialTemplate;
    /// For a ride that may be in view in the frames before its preset is applied.
    ColorList firstColors;
};

/// As it starts, gives a part and the renderers in an area their own copy of the part's material, and then goes.
class CustomizationPartColoring : public engine::Component {
public:
    static void Describe(engine::Fields<CustomizationPartColoring>& fields);

protected:
    void OnStart() override;

private:
    /// By default the one beside it.
    engine::Ref<ColorablePart> colorablePart;
    engine::Ref<engine::Transform> searchArea;
};
