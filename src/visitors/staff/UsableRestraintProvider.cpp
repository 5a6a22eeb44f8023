/*
 * Links a seat to its restraint, and a group of seats to one mechanism that closes them together.
 * A single seat forwards to the controller that RestraintController finds; the group gathers these
 * controllers at its start and closes them through a composite.
 */
#include "visitors/staff/UsableRestraintProvider.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "visitors/seats/RideSeat.h"

using namespace engine;
using rides::AbstractRestraintController;

void UsableRestraintProvider::Describe(Fields<UsableRestraintProvider>& fields)
{
    fields.Optional("requiredToFinish", &UsableRestraintProvider::requiredToFinish);
    fields.Optional("justStaffInteractible", &UsableRestraintProvider::justStaffInteractible);
    fields.Optional("restraintController", &UsableRestraintProvider::restraintController);
}

AbstractRestraintController* UsableRestraintProvider::RestraintController() const
{
    // Looked up on first use and kept, hence the mutable field; while none is found, each call
    // searches again. Seats under the same parent can end up with the same controller.
    if (const Transform* parent = GetTransform().Parent(); parent && !restraintController)
        restraintController = parent->FindInChildren<AbstractRestraintController>();
    return restraintController;
}

IRideSeat* UsableRestraintProvider::MyDirectSeat() const
{
    return FindComponent<IRideSeat>();
}

void UsableRestraintProvider::OpenRestraint()
{
    if (AbstractRestraintController* controller = RestraintController())
        controller->Open();
}

void UsableRestraintProvider::CloseRestraint()
{
    if (AbstractRestraintController* controller = RestraintController())
        controller->Close();
}

// False without a controller, as is IsRestraintClosed, so one being false does not mean that the
// other is true.
bool UsableRestraintProvider::IsRestraintOpened() const
{
    return RestraintController() && RestraintController()->IsOpened();
}

bool UsableRestraintProvider::IsRestraintClosed() const
{
    return RestraintController() && RestraintController()->IsClosed();
}

void UsableRestraintProviderGroup::Describe(Fields<UsableRestraintProviderGroup>& fields)
{
    fields.Optional("restraintProviders", &UsableRestraintProviderGroup::restraintProviders);
}

void UsableRestraintProviderGroup::OnStart()
{
    // Filled even when a composite exists, because RestraintStaffLogic goes through this list.
    if (restraintProviders.empty())
        restraintProviders = FindAllInChildren<UsableRestraintProvider>();
    securityComposite = FindComponent<rides::SecurityMechanismComposite>();
    // A composite that is already there keeps its own mechanisms.
    if (securityComposite)
        return;
    rides::RestraintControllers distinct;
    for (const UsableRestraintProvider& provider : Living(restraintProviders)) {
        // Two seats under one shared bar give the same controller, which goes into the composite
        // once.
        if (auto* controller = provider.RestraintController(); controller && !Contains(distinct, controller))
            distinct.emplace_back(controller);
    }
    securityComposite = GetObject().Add<rides::SecurityMechanismComposite>();
    securityComposite->SetSecurityMechanisms(std::move(distinct));
}

void UsableRestraintProviderGroup::Close()
{
    if (securityComposite)
        securityComposite->Close();
}
