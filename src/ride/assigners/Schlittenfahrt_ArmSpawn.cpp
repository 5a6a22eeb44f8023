/*
 * Copies one arm into a closed ring and wires every arm to its predecessor. OnWake makes the
 * copies in order, and adjustArm aims an arm's two look-ats at the arm before it, then enters its
 * obstacle and hinge with the components that manage them. For each arm a routine also locks the
 * hinge for a short while. Validate checks beforehand for the parts that the other methods use
 * without a null check.
 */
#include "ride/assigners/Schlittenfahrt_ArmSpawn.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "ride/constraints/DeactivateNashMeshObstaclesWhenConstraint.h"
#include "ride/elements/AnimationRideElement.h"
#include "ride/helpers/AxisLocks.h"
#include "ride/helpers/HingeHelpers.h"
#include "ride/registry/Ride.h"

namespace {

// The count includes firstArm, so the loop makes 15 copies, named Arm 1 to Arm 15.
constexpr int Arms = 16;
constexpr float SettlingSeconds = 1;

engine::Routine holdWhileSettling(engine::Ref<engine::HingeJoint> hinge)
{
    // The limits must be read before the next line overwrites them with a range of zero, which
    // holds the hinge still.
    const engine::HingeLimits saved = hinge->Limits();
    hinge->SetLimits({0, 0});
    hinge->SetUseLimits(true);
    co_await engine::Seconds(SettlingSeconds);
    co_await engine::NextPhysicsStep();
    // The hinge may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (hinge) {
        hinge->SetUseLimits(false);
        hinge->SetLimits(saved);
    }
}

} // namespace

void Schlittenfahrt_ArmSpawn::Describe(engine::Fields<Schlittenfahrt_ArmSpawn>& fields)
{
    fields.Required("firstArm", &Schlittenfahrt_ArmSpawn::firstArm);
    fields.Required("obstacleDeactivator", &Schlittenfahrt_ArmSpawn::obstacleDeactivator);
}

engine::Status Schlittenfahrt_ArmSpawn::Validate() const
{
    // Inside firstArm this component would be copied along with it, and each copy would spawn arms
    // of its own on waking.
    if (GetTransform().IsChildOf(*firstArm))
        return engine::Fail("must lie outside firstArm");
    if (!firstArm->FindInChildren<LockableTransformLookAtTransform>() ||
        !firstArm->FindInChildren<rides::AnimationRideElement>() || !firstArm->FindInChildren<engine::NavObstacle>() ||
        !firstArm->FindInChildren<engine::HingeJoint>())
        return engine::Fail("firstArm needs a lockable look-at, an animation element, an obstacle and a hinge");
    // The arm that follows aims its look-at at this body, so it has to be found from the look-at
    // downwards and not just anywhere in the arm.
    if (!firstArm->FindInChildren<TransformLookAtTransform>()->FindInChildren<engine::RigidBody>())
        return engine::Fail("firstArm needs a body in or below its first look-at");
    return {};
}

void Schlittenfahrt_ArmSpawn::OnWake()
{
    const engine::Transform* previous = firstArm;
    for (int i = 1; i < Arms; ++i) {
        engine::Object& arm = engine::Instantiate(*firstArm, firstArm->Parent());
        arm.SetName(fmt::format("Arm {}", i));
        // The delay grows with the index: Arm 1 gets 1 and Arm 15 gets 15, while firstArm keeps
        // its own.
        arm.FindInChildren<rides::AnimationRideElement>()->SetLoopDelay(static_cast<float>(i));
        adjustArm(arm.GetTransform(), *previous);
        previous = &arm.GetTransform();
    }
    // The first arm follows the last copy, which exists only after the loop. Adjusting it last
    // also means that the copies are taken from an arm not yet adjusted.
    adjustArm(*firstArm, *previous);
}

void Schlittenfahrt_ArmSpawn::adjustArm(const engine::Transform& arm, const engine::Transform& previous)
{
    const auto* lastPlaneLookAt = previous.FindInChildren<LockableTransformLookAtTransform>();
    const auto* lastLookAtGondola = previous.FindInChildren<TransformLookAtTransform>();
    // The two look-ats have different targets: this one gets the parent of the previous arm's
    // lockable look-at, the other gets the body found below the previous arm's first look-at.
    arm.FindInChildren<LockableTransformLookAtTransform>()->target = lastPlaneLookAt->GetTransform().Parent();
    auto* lookAt = arm.FindInChildren<TransformLookAtTransform>();
    lookAt->target = lastLookAtGondola->FindInChildren<engine::RigidBody>()->GetTransform();
    lookAt->force();

    obstacleDeactivator->Obstacles().emplace_back(arm.FindInChildren<engine::NavObstacle>());
    engine::HingeJoint& hinge = *arm.FindInChildren<engine::HingeJoint>();
    // Another ride's damper would follow that ride's motors.
    if (auto* damper = rides::Ride::RootOf(*this).FindInChildren<DampenHingesWhenMotorStandby>())
        damper->AddHinge(hinge);
    StartRoutine(holdWhileSettling(hinge));
}
