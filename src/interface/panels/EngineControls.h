#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "interface/panels/RideBasedTabGenerator.h"
#include "ride/values/OperatorInputs.h"

/// Base of the panels that give each of a ride's float inputs a slider. Building one switches the ride's engines on.
///
/// `motorTemplate` holds a slider, and its first text shows the motor's number. It may have an image "Icon", a label
/// "Caption", a text "Num Visualization" for inputs that take whole numbers, and the slider's fill as "Fill".
class AbstractMotorControls : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<AbstractMotorControls>& fields);
    engine::Status Validate() const override;

    engine::Object* MotorTemplate() const { return motorTemplate; }
    void SetMotorTemplate(engine::Object* original) { motorTemplate = original; }

    /// Otherwise inputs that take whole numbers get no control here.
    bool supportsDiscreteValueSliders = false;

protected:
    engine::Object& createMotorControl(rides::SimpleFloatValueProvider& input, int number);

private:
    void setUpSlider(engine::ui::Slider& slider, rides::SimpleFloatValueProvider& input);
    void setUpDiscreteDisplay(engine::Object& control, engine::ui::Slider& slider,
                              rides::SimpleFloatValueProvider& input) const;

    engine::Ref<engine::Object> motorTemplate;
};

/// The engine panel: numbered levers for motors, levers with icons for other inputs, and a button for the input that
/// is 1 only while it is held.
class KLT4_EngineControls : public AbstractMotorControls {
public:
    static void Describe(engine::Fields<KLT4_EngineControls>& fields);

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    void createHoldButton(rides::SimpleFloatValueProvider& input);
    /// Null for an element that is shown by its number.
    const std::shared_ptr<engine::Sprite>* iconFor(const rides::RideElementGUISpecification& element) const;

    engine::Ref<engine::Object> tmpZeroTemplate;
    std::shared_ptr<engine::Sprite> hubIconSprite;
    std::shared_ptr<engine::Sprite> programIconSprite;
    std::shared_ptr<engine::Sprite> jumpHeightIconSprite;
    std::shared_ptr<engine::Sprite> jumpSpeedIconSprite;
    std::shared_ptr<engine::Sprite> angleSprite;
};

/// The older engine panel: a numbered slider for every input.
class ControllsTabGeneratorMotors : public AbstractMotorControls {
protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
};

/// Puts a ControllsTabGeneratorMotors in its own place as it wakes.
class ControllsStatusBarGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<ControllsStatusBarGenerator>& fields);

protected:
    void OnWake() override;

private:
    engine::Ref<engine::Transform> targetPanel;
    engine::Ref<engine::Object> motorTemplate;
};
