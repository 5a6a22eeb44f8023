#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Light;
class Material;
} // namespace engine
class LaserPlane;

/// A laser projector: it makes its beams, aims their container, and lets them swell and fade with each move.
/// An aim is in degrees: x turns to the right, and y tilts downwards. `devRotation` rolls the fan, which stands
/// upright at 0. Each move ends the one before it, and ends dark.
class LaserController : public engine::Component {
public:
    static void Describe(engine::Fields<LaserController>& fields);

    /// Levels the device and makes its beams and its plane. Only the first call does; starting is such a call.
    void SetUp();

    /// Its alpha follows the density.
    engine::Color LaserColor() const { return laserColor; }
    void SetLaserColor(engine::Color color);
    /// The brightness, 0 to 1.
    float Density() const { return density; }
    void SetDensity(float value);
    /// The copy that this device's beams share; null before SetUp.
    const std::shared_ptr<engine::Material>& LaserBeamMaterial() const { return ClonedMat; }

    /// Jumps there in the dark.
    void setNewPosition(float duration, engine::Vector2 rotation, float devRotation);
    /// Swipes there, fast at first, and is brightest halfway.
    void lerpToPosition(float duration, engine::Vector2 rotation, float devRotation);
    void flashAtPosition(float duration, engine::Vector2 rotation, float devRotation);

    /// Raised by a change only.
    engine::Event<float> OnDensityChanged;
    engine::Event<engine::Color> OnColorChanged;

protected:
    void OnStart() override { SetUp(); }
    void OnPhysicsStep() override { advance(); }

private:
    enum class Move { None, Swipe, Flash };

    void level();
    void fadeByDay();
    void begin(Move kind, float duration, float devRotation);
    void advance();
    void aim(engine::Vector2 rotation);

    engine::Ref<engine::Light> glowPoint;
    /// The glow's intensity at full brightness.
    float laserSourcePointIntensity = 1;
    std::shared_ptr<engine::Material> laserBeamMaterial;
    std::shared_ptr<engine::Material> laserPlaneMaterial;
    /// It carries the LaserAngleController, and has no children of its own.
    engine::Ref<engine::Transform> laserContainer;
    /// The housing.
    engine::Ref<engine::Transform> myMesh;
    /// The beams' alpha at full brightness.
    float laserDensity = 1;
    /// The share of the materials' glow that is left in daylight.
    float glowByDay = 1;
    int lasersToSpawn = 8;
    /// Metres.
    float laserWidth = 0.05f;
    float range = 30;

    std::shared_ptr<engine::Material> ClonedMat;
    engine::Ref<LaserPlane> plane;
    engine::Color laserColor = engine::Color::White;
    float density = 0;
    Move move = Move::None;
    float lerpTime = 0;
    float lerpDuration = 0;
    float deviceRotation = 0;
    engine::Vector2 originRotation;
    engine::Vector2 currentRotation;
    engine::Vector2 targetRotation;
};

/// The colour with an alpha of 0 to 1 cut down to whole 255ths.
inline engine::Color WithByteAlpha(engine::Color color, float alpha)
{
    return color.WithAlpha(std::floor(engine::Clamp01(alpha) * 255) / 255);
}
