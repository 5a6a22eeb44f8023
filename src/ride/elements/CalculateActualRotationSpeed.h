#pragma once

#include "engine/scene/Component.h"

/// Measures how fast a transform really turns about one of its local axes, whatever turns it.
class CalculateActualRotationSpeed : public engine::Component {
public:
    enum class AxisType { x, y, z };

    static void Describe(engine::Fields<CalculateActualRotationSpeed>& fields);

    /// Signed, in hundreds of degrees per second. While the game is paused it keeps its last reading.
    float Speed() const { return speed; }

    /// Whether it measures in each physics step rather than late in each frame.
    bool InFixedUpdate() const { return inFixedUpdate; }
    void SetInFixedUpdate(bool on) { inFixedUpdate = on; }

protected:
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    void measure();

    AxisType axis = AxisType::x;
    /// The own transform when there is none.
    engine::Ref<engine::Transform> rotatingTransform;
    bool inFixedUpdate = false;

    float oldRotation = 0;
    float speed = 0;
};
