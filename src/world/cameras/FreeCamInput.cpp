#include "world/cameras/FreeCamInput.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/rigs/CameraRigs.h"
#include "foundation/settings/InputSettings.h"
#include "world/screen/MouseController.h"
#include "world/screen/ScreenManager.h"

using namespace engine;

namespace {

struct Gate {
    bool lastFrameWasNotOverUI = false;
};

/// Hundredths of an inch by which two fingers have closed in this frame.
float zoomActivity()
{
    const std::span<const Touch> touches = Use<Input>().Touches();
    if (touches.size() != 2 || !FreeCamInput::allowMovement())
        return 0;
    const float previous = Distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
    const float current = Distance(touches[0].position, touches[1].position);
    return (previous - current) / ScreenManager::instance().getDPI(false) * 100;
}

} // namespace

bool FreeCamInput::allowMovement()
{
    const Input& input = Use<Input>();
    const bool held = input.Button(PointerButton::Primary).held || !input.Touches().empty();
    return held && Use<Gate>().lastFrameWasNotOverUI && !input.IsPressTaken();
}

void FreeCamInput::OnStart()
{
    abstractRigCam = FindComponent<CameraRig>();
}

void FreeCamInput::OnLateFrame()
{
    const Input& input = Use<Input>();
    if (!input.Touches().empty())
        Use<Gate>().lastFrameWasNotOverUI = !input.IsPointerOverInterface();
}

void FreeCamInput::gateRig() const
{
    // A lock that falls in the middle of a drag must not leave the rig running.
    if (abstractRigCam)
        abstractRigCam->SetEnabled(IsEnabled() && allowMovement());
}

void ZoomableCamera::Describe(Fields<ZoomableCamera>& fields)
{
    fields.Optional("minFOV", &ZoomableCamera::minFOV);
    fields.Optional("maxFOV", &ZoomableCamera::maxFOV);
}

void ZoomableCamera::OnStart()
{
    cam = FindInChildren<Camera>(Include::Inactive);
    if (!cam)
        Log::Warning("{} has no camera", Path());
}

void ZoomableCamera::OnFrame()
{
    if (!cam || !cam->GetObject().IsActive() || MouseController::IsMouseOverUI())
        return;
    const InputSettings& settings = Use<InputSettings>();
    // The settings page offers to turn the zoom round, and a player who does so expects every camera to follow.
    const float speed = settings.InvertZoom ? -settings.ZoomSpeed : settings.ZoomSpeed;
    cam->fieldOfView = Clamp(cam->fieldOfView + zoomActivity() * speed, minFOV, maxFOV);
}
