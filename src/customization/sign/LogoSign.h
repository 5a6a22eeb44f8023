#pragma once

#include "customization/information/LogoSpecification.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// The steps in which a sign takes on a logo.
class ILogoChangable {
public:
    virtual ~ILogoChangable() = default;

    /// The texts are drawn as they stand, whatever tags they hold.
    virtual void UpdateText(const std::string& top, const std::string& bottom) = 0;
    virtual void UpdateDepths() = 0;
    virtual void UpdateMaterials() = 0;
    virtual void UpdateTransform(float xOffset, float yOffset) = 0;
    /// In centimetres.
    virtual void UpdateSize(float top, float bottom) = 0;
    virtual void UpdateOutlineThickness(float thickness) = 0;
    virtual void UpdateColor(engine::Color top, engine::Color bottom, engine::Color outline, ColorType type) = 0;
    virtual void UpdateFont(int top, int bottom) = 0;
};

/// Base of the two kinds of sign. From its start on it draws its ride's logo, in materials of its own, and an
/// ISignFaceLight beside it plays on the letters' faces. The logo's rotation replaces the object's z angle.
class LogoSign : public engine::Component, public ILogoChangable {
public:
    /// Switches to the ride's customization camera, if it has one.
    void FocusOnLogoSign();
    void ReturnToSavedCamera();

protected:
    void OnStart() override;

    /// Gives the materials of the faces.
    virtual engine::MaterialList makeOwnMaterials() = 0;
    /// All but the rotation and the offsets.
    virtual void drawLines(const LogoSpecification& logo) = 0;

    /// Where the lines go in the sign's plane, given the bounds of their texts: the top one first.
    std::array<engine::Vector2, 2> placesOfLines(const engine::Bounds& top, const engine::Bounds& bottom,
                                                 engine::Vector2 offset) const;

    /// The bottom line is empty.
    bool singleText = false;

private:
    void draw(const LogoSpecification* logo);

    /// Letters are costly to build, and every preset and every edit of the ride's information sets the logo again.
    std::optional<LogoSpecification> drawn;
};
