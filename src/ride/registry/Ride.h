#pragma once

#include "engine/scene/Component.h"
#include "ride/Namespaces.h"
#include "ride/registry/IBakeable.h"

namespace VLM::Games::KLT::RideManagement {

class Ride;

/// Every RideId begins with this.
constexpr std::string_view RideIdPrefix = "org.showman.ride.";

/// Whether visitors may use a ride.
class IRideOpenedStatus {
public:
    virtual ~IRideOpenedStatus() = default;
    virtual bool IsOpenToPublic() const = 0;

    /// Raised by every set, also when nothing changes.
    engine::Event<Ride&> OnRideOpenStateChanged;
};

/// Sits on a ride's root object and gives the ride its identity.
class Ride : public engine::Component, public IRideOpenedStatus {
public:
    static void Describe(engine::Fields<Ride>& fields);

    /// The ride on the item's object or its nearest ancestor; null outside any ride.
    static Ride* AssociatedRide(const engine::SceneItem& item);
    /// The first active ride with this RideId, prefix included; null when there is none.
    static Ride* WithId(std::string_view id);
    /// Where a search "in the item's ride" starts: the ride's root, or outside any ride the top of the item's tree.
    static engine::Transform& RootOf(const engine::SceneItem& item);

    /// The key of the ride's presets, its playlist and its commands.
    std::string RideId() const { return std::string(RideIdPrefix) + rideId; }

    bool IsOpenToPublic() const override { return isOpenToPublic; }
    void SetIsOpenToPublic(bool open);

private:
    bool isOpenToPublic = true;
    std::string rideId = "anID";
};

/// Marks a ride's root as carrying the components that all rides share.
class StandardRideComponents : public engine::Component, public IBakeable {};

} // namespace VLM::Games::KLT::RideManagement
