#pragma once

#include "engine/animation/Curve.h"
#include "engine/physics/Casts.h"
#include "world/player/WalkingController.h"

/// Walks and jumps by pushing the rigid body beside it, whose capsule is centred on the object.
class MZ8FirstPersonController : public WalkingController {
public:
    struct MovementSettings : WalkingSpeeds {
        static void Describe(engine::Fields<MovementSettings>& fields);

        /// Newton seconds.
        float JumpForce = 30;
        /// Scales the push by the ground's slope in degrees.
        engine::Curve SlopeCurveModifier{{-90, 1}, {0, 1}, {90, 0}};
    };

    struct AdvancedSettings {
        static void Describe(engine::Fields<AdvancedSettings>& fields);

        bool airControl = false;
        /// Metres below the capsule within which it stands, and within which it keeps to ground that falls away.
        float groundCheckDistance = 0.01f;
        float stickToGroundHelperDistance = 0.5f;
        /// The share by which the feeling sphere is thinner than the capsule, so that it does not catch on walls.
        float shellOffset = 0;
    };

    static void Describe(engine::Fields<MZ8FirstPersonController>& fields);

    engine::Vector3 Velocity() const;
    bool Grounded() const { return grounded; }
    bool Jumping() const { return jumping; }
    bool Running() const { return movementSettings.Running(); }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    std::optional<engine::CastHit> feelForGround(float reach) const;
    void checkGround();
    void push(engine::Vector2 input);
    void jump();
    void stickToGround();

    MovementSettings movementSettings;
    AdvancedSettings advancedSettings;

    engine::Ref<engine::RigidBody> m_RigidBody;
    engine::Ref<engine::CapsuleCollider> m_Capsule;
    engine::Vector3 m_GroundContactNormal = engine::Vector3::Up;
    /// A jump is asked for.
    bool m_Jump = false;
    bool m_PreviouslyGrounded = false;
    bool grounded = false;
    bool jumping = false;
};
