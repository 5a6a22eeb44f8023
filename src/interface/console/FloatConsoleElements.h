#pragma once

#include "interface/console/AbstractConsoleElement.h"
#include "interface/console/Element3DLayoutGroup.h"

namespace VLM::Games::KLT::ControlConsole {

/// A unit for a float input, with a lit button that toggles the element's main switch.
class AbstractConsoleFloatElement : public AbstractConsoleElement {
public:
    static void Describe(engine::Fields<AbstractConsoleFloatElement>& fields);

    void Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer) override;

    bool IsOn() const { return _isOn; }
    /// Sends the switch and the value, also when nothing changes.
    void SetIsOn(bool on);

protected:
    void MainStateChanged(bool) override { SetIsOn(_isOn); }
    virtual void updateValues() = 0;
    virtual void onInitialize(const rides::IRideElementGUISpec& spec) = 0;
    virtual void onUpdateRepresentation() = 0;

    void sendValue(float value) const;

private:
    engine::Ref<ControlButton3D> onButton;

    bool _isOn = false;
};

/// A motor's lever or knob, and where the ride has one a button that lets it creep for boarding.
class EngineConsoleFloatElement : public AbstractConsoleFloatElement {
public:
    static void Describe(engine::Fields<EngineConsoleFloatElement>& fields);
    engine::Status Validate() const override;

    float EngineValue() const { return _engineValue; }
    /// Sends 0 instead while the unit or the desk is off.
    void SetEngineValue(float value);

protected:
    void updateValues() override { SetEngineValue(elementInUse->Value()); }
    void onInitialize(const rides::IRideElementGUISpec& spec) override;
    void onUpdateRepresentation() override {}

private:
    engine::Ref<ControlButton3D> boardingButton;
    engine::Ref<Controls3D::Element3D> joystick;
    engine::Ref<Controls3D::Element3D> poti;

    engine::Ref<DragBasedControl3D> elementInUse;
    float _engineValue = 0;
};

/// Up, down and stop. A movement runs to its end, or until its button is pressed again; the hydraulic then holds.
class HydraulicConsoleFloatElement : public AbstractConsoleFloatElement {
public:
    static void Describe(engine::Fields<HydraulicConsoleFloatElement>& fields);

protected:
    void updateValues() override { setDirection(_direction); }
    void onInitialize(const rides::IRideElementGUISpec& spec) override;
    void onUpdateRepresentation() override;

private:
    void setDirection(float direction);
    void startMoving(float direction);
    void stop();
    engine::Routine stopAtTheEnd();

    engine::Ref<ControlButton3D> downButton;
    engine::Ref<ControlButton3D> offButton;
    engine::Ref<ControlButton3D> upButton;

    engine::Ref<rides::IControlableRideElement> elementValues;
    /// -1, 0 or 1.
    float _direction = 0;
    bool shouldMove = false;
};

} // namespace VLM::Games::KLT::ControlConsole
