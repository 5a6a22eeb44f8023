/*
 * Turns keys and mouse into what the walkers deriving from it need: a view rotation, a target
 * speed and a direction along the ground. A walker passes GetInput's axes to
 * UpdateDesiredTargetSpeed and to walkingDirection, and multiplies the two results itself.
 */
#include "world/player/WalkingController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "world/cameras/FreeCamInput.h"

using namespace engine;

void WalkingSpeeds::Describe(Fields<WalkingSpeeds>& fields)
{
    fields.Optional("ForwardSpeed", &WalkingSpeeds::ForwardSpeed);
    fields.Optional("BackwardSpeed", &WalkingSpeeds::BackwardSpeed);
    fields.Optional("StrafeSpeed", &WalkingSpeeds::StrafeSpeed);
    fields.Optional("RunMultiplier", &WalkingSpeeds::RunMultiplier);
    fields.Optional("RunKey", &WalkingSpeeds::RunKey);
}

void WalkingSpeeds::UpdateDesiredTargetSpeed(Vector2 input, float pace)
{
    if (input == Vector2{})
        return;
    // Any forward or backward input decides over strafing, so a diagonal takes the forward or
    // backward speed. Backwards at pace 0.5 while running gives 4 * 0.5 * 2 = 4.
    currentTargetSpeed = input.y == 0 ? StrafeSpeed : (input.y < 0 ? BackwardSpeed : ForwardSpeed) * pace;
    running = Use<Input>().Button(RunKey).held;
    if (running)
        currentTargetSpeed *= RunMultiplier;
}

void WalkingController::Describe(Fields<WalkingController>& fields)
{
    fields.Required("cam", &WalkingController::cam);
    fields.Optional("mouseLook", &WalkingController::mouseLook);
}

bool WalkingController::rotationAllowed()
{
    return FreeCamInput::allowMovement();
}

void WalkingController::RecalibrateRotations()
{
    if (cam)
        mouseLook.Reset(GetTransform(), cam->GetTransform());
}

Vector2 WalkingController::GetInput()
{
    const Input& input = Use<Input>();
    return {input.Axis("Horizontal"), input.Axis("Vertical")};
}

void WalkingController::rotateView()
{
    // Moving the mouse while the wheel zooms is no drag.
    const bool dragging = rotationAllowed() && Use<Input>().Button(PointerButton::Primary).held;
    // While time stands still, dragging does not turn the view.
    if (cam && dragging && Time::Scale() != 0)
        mouseLook.Turn(GetTransform(), cam->GetTransform());
}

Vector3 WalkingController::walkingDirection(Vector2 input, Vector3 groundNormal) const
{
    if (!cam)
        return {};
    const Transform& eye = cam->GetTransform();
    // Projecting removes the camera's tilt, so looking down does not push into the ground.
    // Normalizing keeps diagonals from being faster, and also makes a half-pressed axis count as a
    // full one.
    return ProjectOnPlane(eye.Forward() * input.y + eye.Right() * input.x, groundNormal).Normalized();
}
