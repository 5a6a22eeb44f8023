/*
 * Behaviour tasks that pick a visitor's next place and answer questions about it. They pass
 * results on through variables: one task writes an object, text or position for later ones to
 * read. A following point or a suggested desk reaches FindPOI only if it is written to the
 * variable that FindPOI takes its handed object from. The conditions look up a component on the
 * object when they run and keep nothing between runs.
 */
#include "visitors/tasks/PoiTasks.h"

#include "engine/core/Random.h"
#include "foundation/core/InstancePool.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "visitors/poi/POIRegister.h"
#include "visitors/poi/ShopPOI.h"
#include "visitors/spawning/SpawningPoint.h"
#include "visitors/tasks/TaskHelpers.h"

#include <algorithm>

using namespace engine;

void FindPOI::Describe(Fields<FindPOI>& fields)
{
    fields.Optional("setPoiInPreviousRun", &FindPOI::setPoiInPreviousRun);
    fields.Required("poiToSet", &FindPOI::poiToSet);
    fields.Optional("isStaticPoi", &FindPOI::isStaticPoi);
    fields.Optional("poiPositionToSet", &FindPOI::poiPositionToSet);
}

// Null entries go first because isLast dereferences what it gets. The last choice is dropped only
// while another candidate remains: after A, a register of A and B yields B, but one of A alone
// yields A again. An empty list gives null.
const IPointOfInterest* FindPOI::draw() const
{
    Refs<InteractionPOI> candidates = POIRegister::Instance().CurrentPointOfInterests();
    std::erase(candidates, nullptr);
    const auto isLast = [this](const InteractionPOI* poi) { return &poi->Location() == lastChoosenPOI; };
    if (!std::ranges::all_of(candidates, isLast))
        std::erase_if(candidates, isLast);
    return candidates.empty() ? nullptr : candidates[Random::Index(candidates.size())].Get();
}

void FindPOI::OnStart()
{
    Object* handed = setPoiInPreviousRun.Get();
    // Emptied once read, so that the next run draws for itself unless something new is handed
    // over.
    setPoiInPreviousRun.Set(nullptr);
    const IPointOfInterest* poi = handed ? handed->FindComponent<IPointOfInterest>() : draw();
    // A handed object without a point of interest is taken as it is. Otherwise the object at the
    // point's location counts, which is what draw compares with.
    Object* chosen = poi ? &poi->Location().GetObject() : handed;
    poiToSet.Set(chosen);
    lastChoosenPOI = chosen ? &chosen->GetTransform() : nullptr;
    if (!chosen)
        return;
    // A plain object counts as static. For a moving point the position variable keeps its old
    // value, so read isStaticPoi before using it.
    isStaticPoi.Set(!poi || poi->IsStatic());
    if (isStaticPoi.Get())
        poiPositionToSet.Set(poi ? poi->Position() : lastChoosenPOI->Position());
}

void SetNextPOI::Describe(Fields<SetNextPOI>& fields)
{
    fields.Required("currPOI", &SetNextPOI::currPOI);
    fields.Required("nextPOI", &SetNextPOI::nextPOI);
}

void SetNextPOI::OnStart()
{
    auto* current = ComponentOn<InteractionPOI>(currPOI);
    if (const InteractionPOI* next = current ? current->NextPOI() : nullptr)
        nextPOI.Set(next->GetObject());
}

void SuggestActiveRide::Describe(Fields<SuggestActiveRide>& fields)
{
    fields.Required("nextPOI", &SuggestActiveRide::nextPOI);
    fields.Optional("chance", &SuggestActiveRide::chance);
}

void SuggestActiveRide::OnStart()
{
    const rides::Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    const ShopPOI* desk = ride && !nextPOI.Get() ? ride->FindInChildren<ShopPOI>() : nullptr;
    // For a positive base this is Random::Value() < chance * attractiveness / base. With chance
    // 0.5, base 10 and attractiveness 5, a draw below 0.25 hands over the desk.
    if (desk && Random::Value() * desk->BaseAttractiveness() < chance * desk->POIAttractiveness())
        nextPOI.Set(desk->GetObject());
}

void InteractionTypeReceiver::Describe(Fields<InteractionTypeReceiver>& fields)
{
    fields.Required("poi", &InteractionTypeReceiver::poi);
    fields.Required("interactionType", &InteractionTypeReceiver::interactionType);
}

void InteractionTypeReceiver::OnStart()
{
    const auto* point = ComponentOn<InteractionPOI>(poi);
    // Without an object the old text stays. An object that is no InteractionPOI clears it, which
    // matches an InteractionTypeResponsible with no text of its own.
    if (poi.Get())
        interactionType.Set(point ? point->POITreeType() : std::nullopt);
}

void InteractionTypeResponsible::Describe(Fields<InteractionTypeResponsible>& fields)
{
    fields.Required("selectedInteractionType", &InteractionTypeResponsible::selectedInteractionType);
    fields.Optional("interactionTypeResponsibleFor", &InteractionTypeResponsible::interactionTypeResponsibleFor);
}

TaskStatus InteractionTypeResponsible::OnUpdate()
{
    return SuccessIf(selectedInteractionType.Get() == interactionTypeResponsibleFor.Get());
}

void POIRequiresPresence::Describe(Fields<POIRequiresPresence>& fields)
{
    fields.Required("nextPOI", &POIRequiresPresence::nextPOI);
}

TaskStatus POIRequiresPresence::OnUpdate()
{
    const auto* point = ComponentOn<InteractionPOI>(nextPOI);
    // An object that is no InteractionPOI does require presence; a missing object fails.
    return SuccessIf(nextPOI.Get() && (!point || point->InteractionRequiresPresence()));
}

void CheckPOIConditions::Describe(Fields<CheckPOIConditions>& fields)
{
    fields.Required("currentPOI", &CheckPOIConditions::currentPOI);
}

TaskStatus CheckPOIConditions::OnUpdate()
{
    const auto* restriction = ComponentOn<IAgentRestriction>(currentPOI);
    return SuccessIf(!restriction || !restriction->IsRestrictedForAgent(Owner().GetTransform()));
}

void IsSpawningPoint::Describe(Fields<IsSpawningPoint>& fields)
{
    fields.Required("poi", &IsSpawningPoint::poi);
}

TaskStatus IsSpawningPoint::OnUpdate()
{
    return SuccessIf(ComponentOn<visitors::SpawningPoint>(poi) != nullptr);
}

void FindRide::Describe(Fields<FindRide>& fields)
{
    fields.Required("rideObject", &FindRide::rideObject);
}

void FindRide::OnStart()
{
    // Cleared first, so that null remains when no ride is loaded. Of two rides at equal distance
    // the one visited first stays.
    rideObject.Set(nullptr);
    float shortest = Infinity;
    ForEachLoaded<rides::Ride>([&](const rides::Ride& ride) {
        const float distance = Distance(ride.GetTransform().Position(), Owner().GetTransform().Position());
        if (distance < shortest) {
            shortest = distance;
            rideObject.Set(ride.GetObject());
        }
    });
}

void ReturnToHumanPool::OnStart()
{
    InstancePoolFactory::Instance().Pool().ReturnInstance(Owner().GetTransform());
}
