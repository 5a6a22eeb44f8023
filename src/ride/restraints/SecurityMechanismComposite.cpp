/*
 * Drives a list of restraint controllers as one and merges their events and states. Open and Close
 * go to each living member; each member event makes the group check its combined state and raise
 * its own event if that holds. A clone handler can extend the list of a composite with controllers
 * found in cloned parts.
 */
#include "ride/restraints/SecurityMechanismComposite.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

using engine::Living;

void RestraintGroup::OnStart()
{
    for (AbstractRestraintController& member : Living(members)) {
        member.MechanismOpened.Subscribe(this, [this] {
            // Virtual, so a derived group decides when it counts as open. Here, with three
            // members, the first two to open raise nothing and the third raises the event.
            if (IsOpened())
                fireOpen();
        });
        member.MechanismClosing.Subscribe(this, [this] {
            if (IsClosing())
                fireClosing();
        });
    }
}

void RestraintGroup::Open()
{
    for (AbstractRestraintController& member : Living(members))
        member.Open();
}

void RestraintGroup::Close()
{
    for (AbstractRestraintController& member : Living(members))
        member.Close();
}

bool RestraintGroup::IsOpened() const
{
    // True for a group without living members, as all_of is on an empty range; the other three
    // answers behave alike.
    return std::ranges::all_of(Living(members), &AbstractRestraintController::IsOpened);
}

bool RestraintGroup::IsClosed() const
{
    return std::ranges::all_of(Living(members), &AbstractRestraintController::IsClosed);
}

bool RestraintGroup::IsOpening() const
{
    return std::ranges::all_of(Living(members), &AbstractRestraintController::IsOpening);
}

bool RestraintGroup::IsClosing() const
{
    // Members rarely start together: one that is already closed must not keep the group from
    // closing.
    return std::ranges::all_of(Living(members), [](auto& member) { return member.IsClosing() || member.IsClosed(); });
}

void SecurityMechanismComposite::Describe(engine::Fields<SecurityMechanismComposite>& fields)
{
    fields.Optional("securityMechanisms", &SecurityMechanismComposite::members);
}

void AssignClonedRestraintControllersToComposite::Describe(
    engine::Fields<AssignClonedRestraintControllersToComposite>& fields)
{
    using Self = AssignClonedRestraintControllersToComposite;
    fields.Required("compositeController", &Self::compositeController);
    fields.Optional("searchTag", &Self::searchTag);
}

void AssignClonedRestraintControllersToComposite::clonedInstances(const engine::Refs<engine::Transform>& clones)
{
    RestraintControllers united;
    const auto add = [&](AbstractRestraintController* controller) {
        if (!engine::Contains(united, controller))
            united.push_back(controller);
    };

    // The existing members go in first and keep their order. A composite with A and B that meets B
    // and C in the clones ends up with A, B, C.
    std::ranges::for_each(compositeController->SecurityMechanisms(), add);
    for (const engine::Transform& clone : Living(clones)) {
        for (AbstractRestraintController* controller : clone.FindAllInChildren<AbstractRestraintController>()) {
            if (searchTag.empty() || controller->GetObject().Tag() == searchTag)
                add(controller);
        }
    }
    // Replaces the list as a whole, which adds no event subscriptions for the new members.
    compositeController->SetSecurityMechanisms(std::move(united));
}

} // namespace VLM::Simulations::KLT::RideControl::Restraints
