/*
 * Declares the commands that change a ride's spotlights, built on one shared base. The base owns
 * the public entry points and the reference to the controller, and each subclass adds its own
 * values and supplies the protected hooks for running, writing and reading. A command is either
 * built ready to run from a controller and its values, or default-constructed and then filled
 * through SetObjectData.
 */
#pragma once

#include "effects/lights/ISpotlightsController.h"
#include "effects/lights/RideSpotlightColors.h"
#include "ride/commands/CommandTraits.h"

namespace VLM::Simulations::KLT::Commands {

/// Acts on a ride's spotlights. Recorded programs do not take these commands.
class AbstractLightControllerCommand : public IFallibleCommand, public IStorableCommand {
public:
    // Fails when the target is missing, or else runs the subclass's hook and returns its Status.
    engine::Status TryExecute() override;
    // Writes the target first, then the subclass's members. Without a target it fails before
    // anything is added.
    engine::Status GetObjectData(engine::graph::Object& members) const override;
    // Stops at the first failure; what was read before it keeps its new value.
    engine::Status SetObjectData(const engine::graph::Object& members) override;

protected:
    // The reference is empty by default, for a command that is yet to be read. Running or storing
    // it before then fails.
    explicit AbstractLightControllerCommand(engine::Ref<ISpotlightsController> lightController = {})
        : lightController(lightController)
    {
    }

    virtual engine::Status internalDeserialize(const engine::graph::Object& members) = 0;
    // TryExecute calls this after it has checked the target, hence the plain reference.
    virtual engine::Status executeOnLightController(ISpotlightsController& controller) = 0;
    // Cannot report a failure, unlike its counterpart internalDeserialize.
    virtual void GetObjectDataInternal(engine::graph::Object& members) const = 0;

private:
    // Private, so subclasses reach the controller through the argument of
    // executeOnLightController.
    engine::Ref<ISpotlightsController> lightController;
};

/// Starts or stops the colour change.
class SetAutoLightCommand : public AbstractLightControllerCommand {
public:
    SetAutoLightCommand() = default;
    SetAutoLightCommand(ISpotlightsController& controller, bool autoLightOn)
        : AbstractLightControllerCommand(controller), autoLightOn(autoLightOn)
    {
    }

protected:
    engine::Status internalDeserialize(const engine::graph::Object& members) override;
    engine::Status executeOnLightController(ISpotlightsController& controller) override;
    void GetObjectDataInternal(engine::graph::Object& members) const override;

private:
    bool autoLightOn = false;
};

/// Colours the groups, one name for each, and switches them all on or off.
class SetLightColorCommand : public AbstractLightControllerCommand {
public:
    SetLightColorCommand() = default;
    SetLightColorCommand(ISpotlightsController& controller, std::vector<RideSpotlightColors::ColorName> names,
                         bool isOn)
        : AbstractLightControllerCommand(controller), colorNamesToActivate(std::move(names)), isOn(isOn)
    {
    }

protected:
    engine::Status internalDeserialize(const engine::graph::Object& members) override;
    engine::Status executeOnLightController(ISpotlightsController& controller) override;
    void GetObjectDataInternal(engine::graph::Object& members) const override;

private:
    // In the order of the groups; groups beyond the end take the last name. Running fails while
    // this is empty.
    std::vector<RideSpotlightColors::ColorName> colorNamesToActivate;
    bool isOn = false;
};

/// Starts or stops the strobe.
class SetStrobeCommand : public AbstractLightControllerCommand {
public:
    SetStrobeCommand() = default;
    SetStrobeCommand(ISpotlightsController& controller, bool strobeOn)
        : AbstractLightControllerCommand(controller), strobeOn(strobeOn)
    {
    }

protected:
    engine::Status internalDeserialize(const engine::graph::Object& members) override;
    engine::Status executeOnLightController(ISpotlightsController& controller) override;
    void GetObjectDataInternal(engine::graph::Object& members) const override;

private:
    bool strobeOn = false;
};

} // namespace VLM::Simulations::KLT::Commands
