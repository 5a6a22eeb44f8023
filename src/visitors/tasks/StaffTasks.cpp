/*
 * Lets a behaviour tree direct ride staff: each task finds the staff component on the tree's owner
 * and passes a question or an order on to it. NextRestraintToHandle writes the seat into a tree
 * variable, from which StaffRestraintInteraction takes it.
 */
#include "visitors/tasks/StaffTasks.h"

#include "visitors/staff/RideStaff.h"
#include "visitors/tasks/TaskHelpers.h"

using namespace engine;

void NextRestraintToHandle::Describe(Fields<NextRestraintToHandle>& fields)
{
    fields.Required("seatObject", &NextRestraintToHandle::seatObject);
}

TaskStatus NextRestraintToHandle::OnUpdate()
{
    auto* staff = Owner().FindComponent<RestraintStaff>();
    // Null is written too, so that no earlier seat lingers in the variable when the task fails.
    seatObject.Set(staff ? staff->NextRestraintGOToHandle() : nullptr);
    return SuccessIf(seatObject.Get() != nullptr);
}

void StaffRestraintInteraction::Describe(Fields<StaffRestraintInteraction>& fields)
{
    fields.Required("seatObject", &StaffRestraintInteraction::seatObject);
}

void StaffRestraintInteraction::OnStart()
{
    auto* staff = Owner().FindComponent<RestraintStaff>();
    if (auto* provider = ComponentOn<UsableRestraintProvider>(seatObject); staff && provider)
        staff->InteractWithRestraint(*provider);
}

void GiveUpRestraint::OnStart()
{
    if (auto* staff = Owner().FindComponent<RestraintStaff>())
        staff->GiveUpRestraint();
}

TaskStatus StaffMayWork::OnUpdate()
{
    const auto* staff = Owner().FindComponent<RestraintStaff>();
    // An owner without RestraintStaff counts as not allowed to work.
    return SuccessIf(staff && staff->MayWork());
}

void FindStaffPost::Describe(Fields<FindStaffPost>& fields)
{
    fields.Required("position", &FindStaffPost::position);
}

void FindStaffPost::OnStart()
{
    // Without a staff component the position keeps its old value.
    if (const auto* staff = Owner().FindComponent<AbstractRideStaff>())
        position.Set(staff->InitialPosition());
}
