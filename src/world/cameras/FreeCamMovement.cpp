/*
 * Moves one transform by key input on the physics step, and pulls another back into a box on each
 * frame. The two components share no state: the first clamps each step before it is written, the
 * second lets its target leave and then corrects it.
 */
#include "world/cameras/FreeCamMovement.h"

#include "engine/input/Input.h"
#include "engine/math/Slerp.h"

using namespace engine;

void FreeCamMovement::Describe(Fields<FreeCamMovement>& fields)
{
    fields.Required("CamObject", &FreeCamMovement::CamObject);
    fields.Required("MovementBoundary", &FreeCamMovement::MovementBoundary);
    fields.Optional("Speed", &FreeCamMovement::Speed);
}

void FreeCamMovement::OnPhysicsStep()
{
    const Input& input = Use<Input>();
    if (!CamObject || !MovementBoundary || input.IsTyping())
        return;
    // Opposite keys held together cancel out: 1 - 1 gives 0.
    const auto axis = [&](Key plus, Key minus) {
        return static_cast<float>(input.Button(plus).held - input.Button(minus).held);
    };
    Transform& own = GetTransform();
    const Vector3 direction =
        CamObject->Forward() * axis(Key::Up, Key::Down) + own.Right() * axis(Key::Right, Key::Left);
    const Vector3 wanted = own.Position() + direction * (Time::Delta() * static_cast<float>(Speed));
    // At Speed 10 a step of 0.02 s moves 0.2 m. The clamp also runs with no key held, so an object
    // that starts outside the box is put on its surface.
    own.SetPosition(MovementBoundary->WorldBounds().ClosestPoint(wanted));
}

void ClampTransformInBounds::Describe(Fields<ClampTransformInBounds>& fields)
{
    fields.Required("transformToClamp", &ClampTransformInBounds::transformToClamp);
}

void ClampTransformInBounds::OnStart()
{
    const BoxCollider* box = FindComponent<BoxCollider>();
    if (!box) {
        Log::Warning("{} has no box collider", Path());
        SetEnabled(false);
        return;
    }
    bounds = box->WorldBounds();
    if (transformToClamp)
        lastSafePosition = bounds.ClosestPoint(transformToClamp->Position());
}

void ClampTransformInBounds::OnFrame()
{
    if (!transformToClamp)
        return;
    const Vector3 position = transformToClamp->Position();
    if (bounds.Contains(position)) {
        lastSafePosition = position;
        lerpTime = 0;
    } else {
        // Time outside adds up, so the share of the way back grows each frame; being inside again
        // resets it.
        lerpTime += Time::Delta();
        transformToClamp->SetPosition(Slerp(position, lastSafePosition, lerpTime));
    }
}
