/*
 * Turns pointer input on the desk's 3D parts into events and shows the result through an animator,
 * a turned handle or a swapped material. Buttons report press and release, triggers keep a state,
 * and drag controls keep a value that passes through SetValue() to be clamped, shown and
 * announced. Lamps only display, and are set from outside.
 */
#include "interface/console/Controls3D.h"

#include "engine/animation/Animator.h"
#include "engine/core/Living.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace VLM::Games::KLT::ControlConsole {
namespace {

constexpr double DoubleClickSeconds = 0.5;

void Show(const engine::Component& control, bool on)
{
    if (auto* animator = control.FindComponent<engine::Animator>())
        animator->SetBool("on", on);
}

} // namespace

void ControlButton3D::SetGlow(bool glow) const
{
    if (auto* lamp = FindInChildren<ControlElementGlow>())
        lamp->SetGlowState(glow);
}

void ControlButton3D::OnPointerPress()
{
    OnButtonPressStarted();
    Show(*this, true);
}

void ControlButton3D::OnPointerRelease()
{
    OnButtonPressEnded();
    Show(*this, false);
}

void ControlTrigger3D::SetIsOn(bool on)
{
    // Stored before the event is raised, so a listener that asks IsOn() gets the new state.
    _isOn = on;
    Show(*this, on);
    OnStateChanged(on);
}

void DragBasedControl3D::Describe(engine::Fields<DragBasedControl3D>& fields)
{
    fields.Required("objectToRotate", &DragBasedControl3D::objectToRotate);
    fields.Optional("minRotation", &DragBasedControl3D::minRotation);
    fields.Optional("maxRotation", &DragBasedControl3D::maxRotation);
    fields.Optional("minValue", &DragBasedControl3D::minValue);
    fields.Optional("maxValue", &DragBasedControl3D::maxValue);
    fields.Optional("speed", &DragBasedControl3D::speed);
    fields.Optional("useYMouse", &DragBasedControl3D::useYMouse);
}

void DragBasedControl3D::SetValue(float value)
{
    _value = engine::Clamp(value, minValue, maxValue);
    turnHandle();
    OnStateChanged(_value);
}

void DragBasedControl3D::SetRange(float min, float max)
{
    minValue = min;
    maxValue = max;
    turnHandle();
}

void DragBasedControl3D::turnHandle() const
{
    // In a range from -1 to 1 the value 0.5 lies at 0.75, so the handle stands three quarters of
    // the way from minRotation to maxRotation.
    if (objectToRotate)
        objectToRotate->SetLocalEulerAngles(
            Lerp(minRotation, maxRotation, engine::InverseLerp(minValue, maxValue, _value)));
}

void DragBasedControl3D::OnPointerPress()
{
    lastMousePos = engine::Use<engine::Input>().PointerPosition();
}

void DragBasedControl3D::OnPointerDrag()
{
    const engine::Vector2 position = engine::Use<engine::Input>().PointerPosition();
    // The exchange stores the new position while it returns the old one, so each drag event adds
    // only the movement since the last.
    const engine::Vector2 delta = position - std::exchange(lastMousePos, position);
    // At speed 1, a movement of 50 pixels gives 50 / -100, which lowers the value by 0.5.
    SetValue(_value + (useYMouse ? delta.y : delta.x) / -100 * speed);
}

void DragBasedControl3D::OnPointerRelease()
{
    const double now = engine::Time::Now();
    // Releases 0.4 seconds apart count as a double click. The 0 is clamped like any other value,
    // so a range from 1 to 5 ends at 1.
    if (lastClick && now - *lastClick < DoubleClickSeconds)
        SetValue(0);
    lastClick = now;
}

void ControlElementGlow::Describe(engine::Fields<ControlElementGlow>& fields)
{
    fields.Required("offMaterial", &ControlElementGlow::offMaterial);
    fields.Required("onMaterial", &ControlElementGlow::onMaterial);
}

void ControlElementGlow::OnWake()
{
    renderers = FindAllInChildren<engine::Renderer>();
    // The choice is made once, at wake: after the first change to onMaterial, the lamp's renderers
    // could no longer be told by their material.
    std::erase_if(renderers,
                  [this](const engine::Renderer* renderer) { return renderer->GetMaterial() != offMaterial; });
}

void ControlElementGlow::SetGlowState(bool glow)
{
    for (engine::Renderer& renderer : engine::Living(renderers))
        renderer.SetMaterial(glow ? onMaterial : offMaterial);
}

} // namespace VLM::Games::KLT::ControlConsole
