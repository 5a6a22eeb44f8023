/*
 * Acts on a whole ride by its id: each Execute looks the ride up afresh, searches its children for
 * the horn or the security manager and calls that. The commands hold just the id and a setting,
 * never a pointer, so storing and reading them needs no ride. The security commands share the id
 * and its storage through their abstract base, which a subclass's GetObjectData and SetObjectData
 * must call after handling their own members.
 */
#include "ride/commands/WholeRideCommands.h"

#include "ride/commands/CommandSerializationHelper.h"
#include "ride/commands/IRideHorn.h"
#include "ride/registry/Ride.h"

namespace VLM::Simulations::KLT::Commands {
namespace {

using CommandSerializationHelper::ReadMember;

/// The format lists an inherited field under its own name, under its class's and its own, or under both.
constexpr const char* InheritedRideId = "AbstractSecurityManagerCommand+rideId";

// Null stands for an unknown id as well as for a ride without a T, so callers need only one test.
template <class T>
T* findInRide(std::string_view rideId)
{
    const rides::Ride* ride = rides::Ride::WithId(rideId);
    return ride ? ride->FindInChildren<T>() : nullptr;
}

} // namespace

void HornCommand::Execute()
{
    if (IRideHorn* horn = findInRide<IRideHorn>(rideId))
        end ? horn->EndHorn() : horn->PlayHorn();
}

engine::Status HornCommand::GetObjectData(engine::graph::Object& members) const
{
    members.Add("duration", 0.0f); // The horn sounds until a command ends it.
    members.Add("rideId", rideId);
    members.Add("end", end);
    return {};
}

// The stored duration is not read back, since no field holds it.
engine::Status HornCommand::SetObjectData(const engine::graph::Object& members)
{
    const engine::Status read = ReadMember(members, "rideId", rideId);
    return read ? ReadMember(members, "end", end) : read;
}

rides::IRideSecurityManager* AbstractSecurityManagerCommand::securityManager() const
{
    return findInRide<rides::IRideSecurityManager>(rideId);
}

engine::Status AbstractSecurityManagerCommand::GetObjectData(engine::graph::Object& members) const
{
    members.Add("rideId", rideId);
    members.Add(InheritedRideId, rideId);
    return {};
}

engine::Status AbstractSecurityManagerCommand::SetObjectData(const engine::graph::Object& members)
{
    // The longer name wins when both are present; the plain one serves data that lacks it.
    return ReadMember(members, members.Find(InheritedRideId) ? InheritedRideId : "rideId", rideId);
}

void ActivateSecurityAutomaticCommand::Execute()
{
    if (rides::IRideSecurityManager* manager = securityManager())
        manager->TryActivateAutomatic(type);
}

engine::Status ActivateSecurityAutomaticCommand::GetObjectData(engine::graph::Object& members) const
{
    // The enumerator is stored as its number together with its class and library names, so
    // renumbering AutomaticStatus would change the meaning of stored commands.
    members.Add("type", engine::graph::Enumerator({StoredStatusClass, StoredLibraryName}, static_cast<int>(type)));
    return AbstractSecurityManagerCommand::GetObjectData(members);
}

engine::Status ActivateSecurityAutomaticCommand::SetObjectData(const engine::graph::Object& members)
{
    const std::int32_t* number = engine::graph::EnumeratorNumber(members.Find("type"));
    if (!number)
        return engine::Fail("the member \"type\" is missing or no enumerator");
    type = static_cast<rides::AutomaticStatus>(*number);
    return AbstractSecurityManagerCommand::SetObjectData(members);
}

} // namespace VLM::Simulations::KLT::Commands
