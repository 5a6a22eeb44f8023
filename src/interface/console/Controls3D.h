#pragma once

#include "engine/physics/PointerListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

/// What the pointer works on the operator's desk. Each control sits beside a collider; an animator there learns its
/// state through the parameter "on".
namespace VLM::Games::KLT::ControlConsole {

class ControlButton3D : public engine::Component, public engine::PointerListener {
public:
    /// Lights the lamp in the button, if it has one.
    void SetGlow(bool glow) const;

    engine::Event<> ButtonPressStarted;
    engine::Event<> ButtonPressEnded;

protected:
    void OnPointerPress() override;
    void OnPointerRelease() override;
    virtual void OnButtonPressStarted() { ButtonPressStarted.Raise(); }
    virtual void OnButtonPressEnded() { ButtonPressEnded.Raise(); }
};

/// A switch that flips with each press.
class ControlTrigger3D : public engine::Component, public engine::PointerListener {
public:
    bool IsOn() const { return _isOn; }
    /// Notifies also when nothing changes.
    void SetIsOn(bool on);

    engine::Event<bool> StateChanged;

protected:
    void OnPointerPress() override { SetIsOn(!_isOn); }
    virtual void OnStateChanged(bool on) { StateChanged.Raise(on); }

private:
    bool _isOn = false;
};

/// A lever or a knob. A double click sets it to 0.
class DragBasedControl3D : public engine::Component, public engine::PointerListener {
public:
    static void Describe(engine::Fields<DragBasedControl3D>& fields);

    float Value() const { return _value; }
    /// Clamps, turns the handle and notifies.
    void SetValue(float value);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Turns the handle to where the value lies in the new range, and notifies nobody.
    void SetRange(float min, float max);

    engine::Event<float> StateChanged;

protected:
    void OnPointerPress() override;
    void OnPointerDrag() override;
    void OnPointerRelease() override;
    virtual void OnStateChanged(float value) { StateChanged.Raise(value); }

private:
    void turnHandle() const;

    engine::Ref<engine::Transform> objectToRotate;
    /// The handle's local Euler angles at the ends of the range.
    engine::Vector3 minRotation;
    engine::Vector3 maxRotation;
    float minValue = -1;
    float maxValue = 1;
    /// How far 100 pixels up, or to the right, *lower* the value.
    float speed = 1;
    bool useYMouse = true;

    float _value = 0;
    std::optional<double> lastClick;
    engine::Vector2 lastMousePos;
};

/// A lamp: it swaps the material of the renderers at and below it that wake with `offMaterial`.
class ControlElementGlow : public engine::Component {
public:
    static void Describe(engine::Fields<ControlElementGlow>& fields);

    void SetGlowState(bool glow);

protected:
    void OnWake() override;

private:
    std::shared_ptr<engine::Material> offMaterial;
    std::shared_ptr<engine::Material> onMaterial;

    engine::Refs<engine::Renderer> renderers;
};

} // namespace VLM::Games::KLT::ControlConsole
