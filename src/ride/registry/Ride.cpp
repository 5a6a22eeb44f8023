/*
 * Gives each ride an identity that other code can look up by id or by place in the scene tree, and
 * tells listeners when its opening state is set.
 */
#include "ride/registry/Ride.h"

#include "engine/scene/Search.h"

namespace VLM::Games::KLT::RideManagement {

void Ride::Describe(engine::Fields<Ride>& fields)
{
    fields.Optional("isOpenToPublic", &Ride::isOpenToPublic);
    fields.Optional("rideId", &Ride::rideId);
}

Ride* Ride::AssociatedRide(const engine::SceneItem& item)
{
    return item.FindInParents<Ride>(engine::Include::Inactive);
}

Ride* Ride::WithId(std::string_view id)
{
    if (!id.starts_with(RideIdPrefix))
        return nullptr;
    id.remove_prefix(RideIdPrefix.size());

    // The walk goes on after a match, so the check on found keeps the first ride.
    Ride* found = nullptr;
    engine::ForEachLoaded<Ride>([&](Ride& ride) {
        if (!found && ride.rideId == id)
            found = &ride;
    });
    return found;
}

engine::Transform& Ride::RootOf(const engine::SceneItem& item)
{
    const Ride* ride = AssociatedRide(item);
    return ride ? ride->GetTransform() : item.GetTransform().Root();
}

void Ride::SetIsOpenToPublic(bool open)
{
    // Stored before the event, so that listeners asking IsOpenToPublic get the new value.
    isOpenToPublic = open;
    OnRideOpenStateChanged.Raise(*this);
}

} // namespace VLM::Games::KLT::RideManagement
