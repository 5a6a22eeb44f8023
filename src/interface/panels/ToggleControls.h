#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "interface/panels/RideBasedTabGenerator.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/values/OperatorInputs.h"

/// Base of the panels that give each of a ride's switches, the restraints aside, a toggle, and add one for parking.
/// A toggle that an interlock refuses springs back.
class AbstractToggleControls : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<AbstractToggleControls>& fields);
    engine::Status Validate() const override;

protected:
    using Icon = std::shared_ptr<engine::Sprite>;

    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

    /// The images of a control that show its icon. The last one pulses while the ride parks.
    virtual engine::Refs<engine::ui::Image> iconImages(const engine::Object& control) const = 0;
    /// Decides when a refused toggle goes back.
    virtual void scheduleReset(engine::ui::Toggle& toggle, std::function<void()> reset) = 0;

    /// A null icon keeps the template's.
    engine::Object& createToggle(std::string_view name, const Icon& icon);

private:
    void createElementToggle(rides::SimpleBoolValueProvider& input, rides::ElementType type);
    void switchInput(rides::SimpleBoolValueProvider& input, engine::ui::Toggle& toggle, bool on);
    void createParkToggle(rides::ParkingCoordinator& parking);
    void pulse(bool on);
    Icon iconFor(rides::ElementType type) const;

    engine::Ref<engine::Object> bottomToggleTemplate;
    Icon breakIcon;
    Icon hubIcon;
    Icon loopIcon;
    Icon parkIcon;

    /// A reset schedules no other: both positions of a switch may be refused.
    bool resetting = false;
    engine::Ref<rides::ParkingCoordinator> coordinator;
    engine::Ref<engine::ui::Image> parkImage;
    engine::Color initialParkColor;
    engine::Tween blinkAnim;
};

/// The template has an image "Icon".
class KLT4_ToggleControls : public AbstractToggleControls {
protected:
    engine::Refs<engine::ui::Image> iconImages(const engine::Object& control) const override;
    void scheduleReset(engine::ui::Toggle& toggle, std::function<void()> reset) override;
};

/// The older panel, which can also open and close the ride to visitors. The template's own image and its image
/// "Selected" show the icon.
class ControllsTabGeneratorBottom : public AbstractToggleControls {
public:
    static void Describe(engine::Fields<ControllsTabGeneratorBottom>& fields);

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    engine::Refs<engine::ui::Image> iconImages(const engine::Object& control) const override;
    void scheduleReset(engine::ui::Toggle&, std::function<void()> reset) override { reset(); }

private:
    Icon openIcon;
};
