/*
 * Holds small, independent helpers around physics bodies: a change of parent and back in each
 * step, random masses, a spin on a click, and a step length. They share no members, but the step
 * length is global, so it also sets the pace of the other physics steps.
 */
#include "ride/helpers/BodyHelpers.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"

void ApplyParentPhysics::Describe(engine::Fields<ApplyParentPhysics>& fields)
{
    fields.Optional("tmpTarget", &ApplyParentPhysics::tmpTarget);
}

void ApplyParentPhysics::OnPhysicsStep()
{
    // The parent has to be remembered first, since the next call replaces it.
    engine::Transform* parent = GetTransform().Parent();
    GetTransform().SetParent(tmpTarget);
    GetTransform().SetParent(parent);
}

void RunningWeightRandomization::Describe(engine::Fields<RunningWeightRandomization>& fields)
{
    fields.Optional("absoluteDelta", &RunningWeightRandomization::absoluteDelta);
    fields.Optional("interval", &RunningWeightRandomization::interval);
    fields.Optional("probability", &RunningWeightRandomization::probability);
    fields.Optional("rigidbodies", &RunningWeightRandomization::rigidbodies);
}

void RunningWeightRandomization::OnStart()
{
    // A null body still gets an entry, so that an index means the same body in both lists.
    for (const engine::RigidBody* body : rigidbodies)
        initialWeights.push_back(body ? body->Mass() : 0);
    StartRoutine(vary(interval));
}

engine::Routine RunningWeightRandomization::vary(float seconds)
{
    for (;;) {
        for (std::size_t i = 0; i < rigidbodies.size(); ++i) {
            // The new mass is reckoned from the one at start, not from the current one, so changes
            // don't add up: 50 kg with a delta of 0.1 stays between 49.9 and 50.1.
            if (rigidbodies[i] && engine::Random::Value() < probability)
                rigidbodies[i]->SetMass(initialWeights[i] + engine::Random::Range(-1.0f, 1.0f) * absoluteDelta);
        }
        co_await engine::Seconds(seconds);
    }
}

void ClickToSpin::Describe(engine::Fields<ClickToSpin>& fields)
{
    fields.Optional("torqueToApplyOnClick", &ClickToSpin::torqueToApplyOnClick);
    fields.Optional("layerMask", &ClickToSpin::layerMask);
}

void ClickToSpin::OnFrame()
{
    constexpr float Reach = 100;
    const engine::Input& input = engine::Use<engine::Input>();
    // Without a press the camera stays null, so one test covers both no press and no main camera.
    const engine::Camera* camera =
        input.Button(engine::PointerButton::Primary).pressed ? engine::Camera::Main() : nullptr;
    if (!camera)
        return;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(input.PointerPosition()), Reach,
                                              {.layers = layerMask, .includeTriggers = true});
    if (engine::RigidBody* body = hit ? hit->collider->Body() : nullptr) {
        const float torque = engine::Random::Range(-torqueToApplyOnClick, torqueToApplyOnClick);
        // The second factor spreads the strength further: a torqueToApplyOnClick of 10 gives at
        // most about 11 either way.
        body->AddAngularImpulse(engine::Vector3::Up * (torque * engine::Random::Range(0.6f, 1.1f)));
    }
}

void SetPhysicsForThisScene::Describe(engine::Fields<SetPhysicsForThisScene>& fields)
{
    fields.Optional("fixedTimeStep", &SetPhysicsForThisScene::fixedTimeStep);
}

void SetPhysicsForThisScene::OnWake()
{
    // The old step must be saved before it is overwritten, as OnDestroy puts it back. Two of these
    // alive at once have to go in the reverse order of their waking to end at the first value.
    initalFixedTimeStep = engine::Time::PhysicsStep();
    engine::Time::SetPhysicsStep(fixedTimeStep);
}

void SetPhysicsForThisScene::OnDestroy()
{
    engine::Time::SetPhysicsStep(initalFixedTimeStep);
}
