#pragma once

#include "ride/commands/CommandTraits.h"
#include "ride/security/IRideSecurityManager.h"

namespace VLM::Simulations::KLT::Commands {

/// Starts or ends the horn of the ride with a RideId. Without such a ride, or without a horn, nothing happens.
class HornCommand : public ICommand, public IStorableCommand {
public:
    HornCommand() = default;
    HornCommand(std::string rideId, bool end) : rideId(std::move(rideId)), end(end) {}

    void Execute() override;
    engine::Status GetObjectData(engine::graph::Object& members) const override;
    engine::Status SetObjectData(const engine::graph::Object& members) override;

private:
    std::string rideId;
    bool end = false;
};

/// Acts on the security manager of the ride with a RideId.
class AbstractSecurityManagerCommand : public ICommand, public IStorableCommand {
public:
    engine::Status GetObjectData(engine::graph::Object& members) const override;
    engine::Status SetObjectData(const engine::graph::Object& members) override;

protected:
    explicit AbstractSecurityManagerCommand(std::string rideId = {}) : rideId(std::move(rideId)) {}

    /// Null without such a ride, or when it has none.
    rides::IRideSecurityManager* securityManager() const;

private:
    std::string rideId;
};

/// Starts a securing automatic, or with Off ends it.
class ActivateSecurityAutomaticCommand : public AbstractSecurityManagerCommand {
public:
    ActivateSecurityAutomaticCommand() = default;
    ActivateSecurityAutomaticCommand(std::string rideId, rides::AutomaticStatus type)
        : AbstractSecurityManagerCommand(std::move(rideId)), type(type)
    {
    }

    void Execute() override;
    engine::Status GetObjectData(engine::graph::Object& members) const override;
    engine::Status SetObjectData(const engine::graph::Object& members) override;

    /// The class under which `type` is stored.
    static constexpr const char* StoredStatusClass = "VLM.Simulations.KLT.RideControl.Security.AutomaticStatus";

private:
    rides::AutomaticStatus type = rides::AutomaticStatus::Off;
};

} // namespace VLM::Simulations::KLT::Commands
