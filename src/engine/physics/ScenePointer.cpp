/*
 * Turns the state of the primary button into calls on PointerListeners. A press stores the enabled
 * listeners beside the collider under the pointer, and these stay the receivers of the drags,
 * click and release that follow. An empty list means that there is nothing to release.
 */
#include "engine/physics/ScenePointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

Collider* colliderUnderPointer()
{
    const Camera* camera = Camera::Main();
    const Input& input = Use<Input>();
    if (!camera || input.IsPointerOverInterface())
        return nullptr;
    // The far plane and the culling mask keep the ray to what the camera can show.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(input.PointerPosition()), camera->farPlane,
                                      {.layers = camera->cullingMask});
    return hit ? hit->collider.Get() : nullptr;
}

bool isOn(const PointerListener* listener)
{
    return listener && dynamic_cast<const Component*>(listener)->IsActiveAndEnabled();
}

} // namespace

void ScenePointer::OnSceneInput()
{
    const ButtonState button = Use<Input>().Button(PointerButton::Primary);
    if (button.pressed && !Use<Input>().IsPressTaken())
        press();
    else if (button.held)
        tell(&PointerListener::OnPointerDrag);
    else if (!listeners.empty())
        release();
}

void ScenePointer::press()
{
    pressed = colliderUnderPointer();
    if (!pressed)
        return;
    listeners = pressed->FindComponents<PointerListener>();
    std::erase_if(listeners, std::not_fn(isOn));
    if (!listeners.empty())
        Use<Input>().TakePress();
    tell(&PointerListener::OnPointerPress);
}

void ScenePointer::release()
{
    if (pressed && pressed == colliderUnderPointer())
        tell(&PointerListener::OnPointerClick);
    // The list is emptied before the calls, so a release is told once. Only null is checked here,
    // where tell() also leaves out disabled listeners.
    for (PointerListener* listener : std::exchange(listeners, {})) {
        if (listener)
            listener->OnPointerRelease();
    }
}

void ScenePointer::tell(void (PointerListener::*news)())
{
    for (PointerListener* listener : listeners) {
        if (isOn(listener))
            (listener->*news)();
    }
}

} // namespace engine
