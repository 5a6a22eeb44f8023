/*
 * Finds the automatic for a goal, and passes its start and stop on to the staff. The manager does
 * the lookup once for each goal, on waking, and from then on uses only the ISecuringAutomatic
 * interface.
 */
#include "ride/security/SecuringAutomatics.h"

#include "engine/core/Living.h"

namespace VLM::Simulations::KLT::RideControl::Security::Automatic {

void AbstractSecuringAutomatic::Describe(engine::Fields<AbstractSecuringAutomatic>& fields)
{
    fields.Optional("statusResponsbileFor", &AbstractSecuringAutomatic::statusResponsbileFor);
}

ISecuringAutomatic* AbstractSecuringAutomatic::FindAutomaticFor(const engine::SceneItem& searchArea,
                                                                AutomaticStatus status)
{
    for (AbstractSecuringAutomatic* automatic : searchArea.FindAllInChildren<AbstractSecuringAutomatic>()) {
        // An automatic left at the default Off is not picked by the manager, which asks for Ride
        // and Standstill. Of two with the same status the first wins.
        if (automatic->StatusResponsbileFor() == status)
            return automatic;
    }
    return nullptr;
}

void ActivateStaffAutomatic::Describe(engine::Fields<ActivateStaffAutomatic>& fields)
{
    fields.Inherit<AbstractSecuringAutomatic>();
    fields.Optional("staffs", &ActivateStaffAutomatic::staffs);
}

void ActivateStaffAutomatic::StartAutomatic()
{
    for (IRideStaff& staff : engine::Living(staffs))
        staff.StartStaff();
}

void ActivateStaffAutomatic::StopAutomatic()
{
    for (IRideStaff& staff : engine::Living(staffs))
        staff.StopStaff();
}

} // namespace VLM::Simulations::KLT::RideControl::Security::Automatic
