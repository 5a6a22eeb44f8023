/*
 * Moves a walker through its rigid body. OnFrame turns the view and notes a jump press, while
 * OnPhysicsStep probes the ground, picks the target speed and then pushes, brakes, jumps, rests or
 * follows falling ground. The probe has to come first in a step, because the later choices read
 * the ground state and the normal that it stores.
 */
#include "world/player/MZ8FirstPersonController.h"

#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

using namespace engine;

namespace {

constexpr float GroundDrag = 5;
constexpr float RestingSpeed = 1;
constexpr float SteepestGround = 85;

} // namespace

void MZ8FirstPersonController::MovementSettings::Describe(Fields<MovementSettings>& fields)
{
    fields.Inherit<WalkingSpeeds>();
    fields.Optional("JumpForce", &MovementSettings::JumpForce);
    fields.Optional("SlopeCurveModifier", &MovementSettings::SlopeCurveModifier);
}

void MZ8FirstPersonController::AdvancedSettings::Describe(Fields<AdvancedSettings>& fields)
{
    fields.Optional("airControl", &AdvancedSettings::airControl);
    fields.Optional("groundCheckDistance", &AdvancedSettings::groundCheckDistance);
    fields.Optional("stickToGroundHelperDistance", &AdvancedSettings::stickToGroundHelperDistance);
    fields.Optional("shellOffset", &AdvancedSettings::shellOffset);
}

void MZ8FirstPersonController::Describe(Fields<MZ8FirstPersonController>& fields)
{
    fields.Inherit<WalkingController>();
    fields.Optional("movementSettings", &MZ8FirstPersonController::movementSettings);
    fields.Optional("advancedSettings", &MZ8FirstPersonController::advancedSettings);
}

Vector3 MZ8FirstPersonController::Velocity() const
{
    return m_RigidBody ? m_RigidBody->Velocity() : Vector3::Zero;
}

void MZ8FirstPersonController::OnStart()
{
    WalkingController::OnStart();
    m_RigidBody = FindComponent<RigidBody>();
    m_Capsule = FindComponent<CapsuleCollider>();
    if (!m_RigidBody || !m_Capsule)
        Log::Warning("{} needs a rigid body and a capsule collider", Path());
}

void MZ8FirstPersonController::OnFrame()
{
    // The yaw is read on both sides of rotateView, so that the body's velocity can turn with the
    // view. A step from 359 to 1 degrees gives -358, which is the same rotation as 2.
    const float yawBefore = GetTransform().EulerAngles().y;
    rotateView();
    const float turn = GetTransform().EulerAngles().y - yawBefore;
    if (m_RigidBody && turn != 0 && (grounded || advancedSettings.airControl))
        m_RigidBody->SetVelocity(Quaternion::AngleAxis(turn, Vector3::Up) * Velocity());
    // Frames and physics steps need not run one to one, so the press is kept until the next step
    // uses it up.
    if (Use<Input>().Button("Jump").pressed)
        m_Jump = true;
}

void MZ8FirstPersonController::OnPhysicsStep()
{
    if (!m_RigidBody || !m_Capsule)
        return;
    checkGround();
    const Vector2 input = GetInput();
    movementSettings.UpdateDesiredTargetSpeed(input);
    if (input != Vector2{} && (grounded || advancedSettings.airControl))
        push(input);

    // The step that jumps already goes without drag, which would otherwise eat into the impulse.
    m_RigidBody->SetDrag(grounded && !m_Jump ? GroundDrag : 0);
    if (grounded && m_Jump)
        jump();
    else if (grounded && !jumping && input == Vector2{} && Velocity().Length() < RestingSpeed)
        m_RigidBody->Sleep();
    else if (!grounded && m_PreviouslyGrounded && !jumping)
        stickToGround();
    // Cleared in the air as well, so that a press in mid-air does not become a jump on landing.
    m_Jump = false;
}

std::optional<CastHit> MZ8FirstPersonController::feelForGround(float reach) const
{
    const float radius = m_Capsule->Radius();
    // The sphere starts at the capsule's centre. For a capsule 2 high with radius 0.5, no shell
    // offset and a reach of 0.01, it travels 1 - 0.5 + 0.01 = 0.51, which puts its lowest point
    // 0.01 below the capsule.
    return Physics::SphereCast({GetTransform().Position(), Vector3::Down}, radius * (1 - advancedSettings.shellOffset),
                               m_Capsule->Height() / 2 - radius + reach);
}

void MZ8FirstPersonController::checkGround()
{
    const std::optional<CastHit> ground = feelForGround(advancedSettings.groundCheckDistance);
    m_PreviouslyGrounded = std::exchange(grounded, ground.has_value());
    m_GroundContactNormal = ground ? ground->normal : Vector3::Up;
    // Only the change from air to ground ends a jump. In the first step after take-off the probe
    // may still touch the ground, and that must not count as a landing.
    if (grounded && !m_PreviouslyGrounded)
        jumping = false;
}

void MZ8FirstPersonController::push(Vector2 input)
{
    const float speed = movementSettings.CurrentTargetSpeed();
    // At or above the target speed there is no push, so the impulses of successive steps do not
    // add up without limit.
    if (Velocity().SquaredLength() >= speed * speed)
        return;
    const float slope = movementSettings.SlopeCurveModifier.Evaluate(Angle(m_GroundContactNormal, Vector3::Up));
    m_RigidBody->AddImpulse(walkingDirection(input, m_GroundContactNormal) * (speed * slope));
}

void MZ8FirstPersonController::jump()
{
    // Vertical speed is dropped first, so that a jump starts with the same upward speed whether
    // the walker was going uphill or downhill.
    m_RigidBody->SetVelocity(ProjectOnPlane(Velocity(), Vector3::Up));
    m_RigidBody->AddImpulse(Vector3::Up * movementSettings.JumpForce);
    jumping = true;
}

void MZ8FirstPersonController::stickToGround()
{
    // Runs in the step in which the ground is lost without a jump, such as at the top of a ramp.
    // It looks further down than checkGround does by default, and lays the velocity along the
    // ground it finds.
    const std::optional<CastHit> ground = feelForGround(advancedSettings.stickToGroundHelperDistance);
    if (ground && Angle(ground->normal, Vector3::Up) < SteepestGround)
        m_RigidBody->SetVelocity(ProjectOnPlane(Velocity(), ground->normal));
}
