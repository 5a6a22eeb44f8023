#pragma once

#include "interface/console/AbstractConsoleElement.h"
#include "ride/security/IRideSecurityManager.h"

namespace VLM::Games::KLT::ControlConsole {

/// A unit with an on and an off button.
class AbstractConsoleBoolElement : public AbstractConsoleElement {
public:
    static void Describe(engine::Fields<AbstractConsoleBoolElement>& fields);

    void Initialize(rides::IRideElementGUISpec& spec, rides::ICommandExecuter& executer) override;

protected:
    virtual void onInitialize() {}
    virtual void updateRepresentation() {}
    virtual void OffButtonPressed() = 0;
    virtual void OnButtonPressed() = 0;

    engine::Ref<ControlButton3D> onButton;
    engine::Ref<ControlButton3D> offButton;
};

/// Sends an on/off input when it changes. It goes off with the desk, and does not come back on with it.
class BoolConsoleElement : public AbstractConsoleBoolElement {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

protected:
    void MainStateChanged(bool) override { SetIsOn(_isOn); }
    void OffButtonPressed() override;
    void OnButtonPressed() override;

private:
    bool _isOn = false;
};

/// Follows what the ride element really aims for, so a refused switching is taken back.
class OnOffBoolConsoleElement : public BoolConsoleElement {
public:
    static void Describe(engine::Fields<OnOffBoolConsoleElement>& fields);

protected:
    void onInitialize() override;
    void updateRepresentation() override;
    void OnPhysicsStep() override { awaitsPhysicsStep = false; }
    void OnLateFrame() override;

private:
    engine::Ref<ControlElementGlow> onGlow;

    engine::Ref<rides::AbstractControlableRideElement> element;
    bool awaitsPhysicsStep = false;
};

/// Closes and opens the restraints. Where staff do that, the horn that calls them replaces the button.
class RestraintConsoleElement : public BoolConsoleElement {
public:
    static void Describe(engine::Fields<RestraintConsoleElement>& fields);

protected:
    void MainStateChanged(bool on) override;
    void onInitialize() override;
    void updateRepresentation() override { onGlow->SetGlowState(IsOn()); }
    void OnDisable() override;

private:
    void fitHorn();
    void followManager();

    engine::Ref<ControlButton3D> hornButton;
    engine::Ref<ControlElementGlow> onGlow;

    engine::Ref<rides::IRideSecurityManager> securityManager;
};

} // namespace VLM::Games::KLT::ControlConsole
