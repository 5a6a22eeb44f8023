#pragma once

#include "engine/render/DynamicRenderer.h"

namespace engine {
class LineRenderer;
}
class LaserController;

/// One beam along its object's z axis. Its width follows the density of the LaserController above it.
class Laser : public engine::Component {
public:
    /// Gives it its line. The controller has been set up.
    void SetupLaser(float width, float range);
    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);

    /// Metres: the width at full density, and the length from the next SetIsOn.
    float LaserWidth = 0;
    float LaserRange = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void showDensity(float density);

    bool isOn = true;
    engine::Ref<LaserController> laserController;
    engine::Ref<engine::LineRenderer> lineRenderer;
};

/// A sheet of light between the outermost beams, in the colour and density of the LaserController above it.
/// Its texture's v runs from the source to the far edge.
class LaserPlane : public engine::DynamicRenderer {
public:
    /// Its alpha follows the density.
    engine::Color LaserColor() const { return laserColor; }
    void SetLaserColor(engine::Color color);
    float LaserDensity() const { return laserDensity; }
    void SetLaserDensity(float density);
    std::shared_ptr<engine::Material> MyMaterial() const { return GetMaterial(); }
    /// It keeps a copy.
    void SetMyMaterial(const std::shared_ptr<engine::Material>& look) { SetMaterial(look->Copy()); }

    /// `spread` is in degrees.
    void drawTriangle(float spread);
    void clearTriangle() { corner.reset(); }

    engine::Bounds WorldBounds() const override;

    /// The length of its two long edges, in metres.
    float planeRange = 0;

protected:
    void OnWake() override;
    void buildGeometry(const engine::View& view, engine::DynamicGeometry& geometry) override;

private:
    std::array<engine::Vector3, 3> worldCorners() const;

    engine::Color laserColor = engine::Color::White;
    float laserDensity = 0;
    /// The upper one of the far corners, in the object's space.
    std::optional<engine::Vector3> corner;
};

/// Spreads the beams that are its children into an upright fan.
class LaserAngleController : public engine::Component {
public:
    /// Takes the first `amount` children as its beams, and switches them off.
    void getLasers(int amount);
    /// Shows `count` beams across `spread` degrees. For more than it has, it shows the plane between two of them.
    void setAngles(int count, float spread);

private:
    engine::Ref<LaserPlane> laserPlane;
    engine::Refs<Laser> lasers;
};
