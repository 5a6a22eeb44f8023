#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"
#include "ride/registry/IBakeable.h"

namespace VLM::Simulations::KLT::GUI {

/// Controls sort elements by this number, and label them with the term of the enumerator's name.
enum class ElementType {
    UNKNOWN,
    MAIN_ENGINE,
    EXCENTRIC,
    GONDOLA,
    ARM,
    ARM_LEFT,
    ARM_RIGHT,
    BRAKE,
    HUB,
    PODEST,
    RESTRAINTS,
    PARK,
    CROSS_ENGINE,
    LOOPING,
    ROTOR,
    JUMP_HEIGHT,
    JUMP_SPEED,
    PROGRAM,
    TMP_ZERO,
    ANGLE,
};

enum class ValueType { Bool, Float };

/// How the control console presents an element.
struct PanelSpec {
    static void Describe(engine::Fields<PanelSpec>& fields);

    /// A joystick in place of a rotary knob.
    bool UsesPanelJoystick = false;
    /// Up and down buttons in place of an engine's controls.
    bool UsesHydraulicButtons = false;
    /// 0 orders by the ElementType.
    int ElementOrderOnPanel = 0;
    bool SupportsBoardingButton = false;
    /// The on button sends false, and the off button true.
    bool BoolButtonsInversed = false;
    /// On and off buttons in place of a hydraulic's.
    bool BoolUsesOnOffButtons = false;
};

/// What the controls need to know of a controllable element.
class IRideElementGUISpec {
public:
    virtual ~IRideElementGUISpec() = default;
    /// Commands address the element by it, so it is unique among the loaded scenes.
    virtual const std::string& Id() const = 0;
    virtual ElementType Type() const = 0;
    virtual GUI::PanelSpec PanelSpec() const = 0;
    virtual GUI::ValueType ValueType() const = 0;
    /// The range of a float input; 0 to 1 for an element without one.
    virtual float FloatMinValue() const = 0;
    virtual float FloatMaxValue() const = 0;
};

/// Presents the operator's input on the same object to the controls.
class RideElementGUISpecification : public engine::Component, public IRideElementGUISpec, public IBakeable {
public:
    static void Describe(engine::Fields<RideElementGUISpecification>& fields);

    const std::string& Id() const override { return _id; }
    ElementType Type() const override { return type; }
    void SetType(ElementType newType) { type = newType; }
    GUI::PanelSpec PanelSpec() const override { return panelSpec; }
    GUI::ValueType ValueType() const override;
    float FloatMinValue() const override;
    float FloatMaxValue() const override;

    /// The float input takes whole numbers only.
    bool UsesDiscreteValue() const { return _usesDiscreteValue; }
    /// The panels show the hub's icon, whatever the type.
    bool HubIconOverride() const { return hubIconOverride; }

private:
    std::string _id;
    bool _usesDiscreteValue = false;
    GUI::PanelSpec panelSpec;
    ElementType type = ElementType::UNKNOWN;
    bool hubIconOverride = false;
};

} // namespace VLM::Simulations::KLT::GUI
