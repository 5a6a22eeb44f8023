/*
 * Runs ride staff through a behaviour tree that is switched by its variable staffEnabled. startUp
 * stops the member, waits a frame and calls onStart, where RestraintStaff finds the ride's shared
 * parts, builds its logic and subscribes: the closing mechanism stops the member, and the opened
 * one starts it again. Seat requests are forwarded to that logic and do nothing before it exists.
 */
#include "visitors/staff/RideStaff.h"

#include "ride/registry/Ride.h"
#include "visitors/locomotion/AgentSettings.h"
#include "visitors/staff/SeatValidators.h"

using namespace engine;

void AbstractRideStaff::Describe(Fields<AbstractRideStaff>& fields)
{
    fields.Optional("popToInitialPositionOnStop", &AbstractRideStaff::popToInitialPositionOnStop);
}

Status AbstractRideStaff::Validate() const
{
    // Tree() dereferences the BehaviourRunner without a check, so it has to be there.
    if (!FindComponent<BehaviourRunner>())
        return Fail("there is no BehaviourRunner beside it");
    return {};
}

Routine AbstractRideStaff::startUp()
{
    makeRideCheapToWalk();
    // Through onStopStaff this reaches RestraintStaff::GiveUpRestraint before staffLogic is built,
    // which is why that method checks for it.
    StopStaff();
    co_await NextFrame();
    onStart();
}

void AbstractRideStaff::makeRideCheapToWalk()
{
    constexpr std::array DeckEntryAndExit{4, 6, 8};
    if (auto* costs = FindComponent<visitors::AgentAreaCostManager>()) {
        for (const int area : DeckEntryAndExit)
            costs->SetAreaCost(area, 1, 0);
    }
}

void AbstractRideStaff::setStaffEnabled(bool on)
{
    if (bool* staffEnabled = Tree().FindVariable<bool>("staffEnabled"))
        *staffEnabled = on;
}

void AbstractRideStaff::restartTree(bool enabled)
{
    // Set before the restart, so the tree begins anew with the new value.
    setStaffEnabled(enabled);
    Tree().Restart();
}

void AbstractRideStaff::StopStaff()
{
    restartTree(false);
    onStopStaff();
    if (!popToInitialPositionOnStop)
        return;
    GetTransform().SetPosition(initialPosition);
    // Switched off and on after the move, so the agent comes back at the initial position.
    if (auto* agent = FindComponent<NavAgent>()) {
        agent->SetEnabled(false);
        agent->SetEnabled(true);
    }
    makeRideCheapToWalk();
}

void RestraintStaff::Describe(Fields<RestraintStaff>& fields)
{
    fields.Inherit<AbstractRideStaff>();
    fields.Optional("arrivalDistance", &RestraintStaff::arrivalDistance);
    fields.Optional("canCollectChips", &RestraintStaff::canCollectChips);
    fields.Optional("canPerformSecurityRelatedTasks", &RestraintStaff::canPerformSecurityRelatedTasks);
    fields.Optional("handlingInformation", &RestraintStaff::handlingInformation);
    fields.Optional("rideSecurityManager", &RestraintStaff::rideSecurityManager);
}

void RestraintStaff::onStart()
{
    Object& root = rides::Ride::RootOf(*this).GetObject();
    if (!rideSecurityManager)
        rideSecurityManager = root.FindComponent<rides::RideSecurityManager>();
    // Without a manager staffLogic stays empty: the member gets no seats, and neither the events
    // nor the routine below enable it.
    if (!rideSecurityManager)
        return Log::Error("{}: the ride has no RideSecurityManager", Path());
    // The first member adds the record and later ones find it, so those that rely on the default
    // share one.
    if (!handlingInformation)
        handlingInformation = root.FindOrAdd<RestraintHandlingInformation>();
    handlingInformation->SetSecurityManager(*rideSecurityManager);
    staffLogic.emplace(canPerformSecurityRelatedTasks, canCollectChips, *rideSecurityManager, *handlingInformation,
                       GetTransform(), FindComponent<ISeatValidator>());

    if (float* distance = Tree().FindVariable<float>("arrivalDistance"))
        *distance = arrivalDistance;
    rideSecurityManager->MechanismClosing.Subscribe(this, &RestraintStaff::StopStaff);
    rideSecurityManager->MechanismOpened.Subscribe(this, &RestraintStaff::StartStaff);
    StartRoutine(volunteerForChips());
}

Routine RestraintStaff::volunteerForChips()
{
    while (true) {
        co_await Seconds(1);
        // Covers a ride that already stood open when the member subscribed. It sets only the
        // variable, since a restart each second would break off the work in hand.
        if (staffLogic->CurrentlyJustChipCollection() && rideSecurityManager->IsOpened())
            setStaffEnabled(true);
    }
}

void RestraintStaff::StartStaff()
{
    AbstractRideStaff::StartStaff();
    GiveUpRestraint();
}

Object* RestraintStaff::NextRestraintGOToHandle()
{
    return staffLogic ? staffLogic->NextRestraintGOToHandle() : nullptr;
}

void RestraintStaff::InteractWithRestraint(UsableRestraintProvider& provider)
{
    if (staffLogic)
        staffLogic->InteractWithRestraint(provider);
}

void RestraintStaff::GiveUpRestraint()
{
    if (staffLogic)
        staffLogic->GiveUpRestraint();
}

bool RestraintStaff::MayWork() const
{
    // Only opening can be refused; with another status, or no manager, the member may work.
    if (!rideSecurityManager || rideSecurityManager->AutomaticStatus() != rides::AutomaticStatus::Standstill)
        return true;
    rides::AbstractRideConstraint* refusal = rideSecurityManager->CurrentConstraint();
    return !refusal || !refusal->Applies();
}
