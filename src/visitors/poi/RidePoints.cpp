/*
 * Ties points of interest to the state of a ride. RideInteractionPOI can depend on the ride being
 * open, and RideShopFactorModifier scales a shop's attractiveness by the free seats.
 * ActiveUserRideBooster follows the registrar's active ride and moves a doubled base
 * attractiveness from shop to shop.
 */
#include "visitors/poi/RidePoints.h"

#include "foundation/core/RandomX.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "visitors/seats/RideSeatingsRegister.h"

using namespace engine;

void RideInteractionPOI::Describe(Fields<RideInteractionPOI>& fields)
{
    fields.Inherit<InteractionPOI>();
    fields.Optional("needsRideToBeOpened", &RideInteractionPOI::needsRideToBeOpened);
    fields.Optional("proxiedByKassa", &RideInteractionPOI::proxiedByKassa);
}

bool RideInteractionPOI::POIAvailableForFreeChoice() const
{
    // When opening is required, a point without a ride counts as closed.
    return !proxiedByKassa && (!needsRideToBeOpened || (myRide && myRide->IsOpenToPublic()));
}

void RideWaitingPoint::Describe(Fields<RideWaitingPoint>& fields)
{
    fields.Optional("radius", &RideWaitingPoint::radius);
}

Vector3 RideWaitingPoint::Position() const
{
    return GetTransform().Position() + RandomX::insideUnitCircle() * radius;
}

void RideShopFactorModifier::Describe(Fields<RideShopFactorModifier>& fields)
{
    fields.Optional("overrideMinFactor", &RideShopFactorModifier::overrideMinFactor);
}

void RideShopFactorModifier::OnStart()
{
    ride = rides::Ride::AssociatedRide(*this);
    seatingRegister = ride ? ride->FindInChildren<RideSeatingsRegister>() : nullptr;
}

float RideShopFactorModifier::Factor() const
{
    // This comes before the minimum, so a closed ride gives 0 whatever overrideMinFactor says.
    if (!ride || !ride->IsOpenToPublic())
        return 0;
    const float least = overrideMinFactor >= 0 ? overrideMinFactor : 0.1f;
    const int seats = seatingRegister ? seatingRegister->SeatsCount() : 0;
    // Covers both a missing register and one without seats, so the division below has a register
    // and a divisor above zero.
    if (seats == 0)
        return least;
    // With 20 seats, 5 free give 0.25; 1 free gives 0.05, which the default minimum raises to 0.1.
    return std::max(static_cast<float>(seatingRegister->RemainingSeatCount()) / static_cast<float>(seats), least);
}

void ActiveUserRideBooster::OnEnable()
{
    auto& registrar = rides::ActiveRideRegistrar::Instance();
    registrar.OnActiveRideChanged.Subscribe(this, [this](rides::Ride* ride, rides::Ride*) { moveBoostTo(ride); });
    // The park may load after the ride has become active.
    moveBoostTo(registrar.ActiveRide());
}

void ActiveUserRideBooster::OnDisable()
{
    if (auto* registrar = rides::ActiveRideRegistrar::Existing())
        registrar->OnActiveRideChanged.Unsubscribe(this);
}

void ActiveUserRideBooster::moveBoostTo(const rides::Ride* ride)
{
    constexpr float Boost = 2;
    // The old boost is taken back first, so the same ride coming twice, or a second OnEnable, does
    // not add up: 200 goes back to 100 and then to 200 again.
    if (boosted)
        boosted->SetBaseAttractiveness(boosted->BaseAttractiveness() / Boost);
    boosted = ride ? ride->FindInChildren<ShopPOI>() : nullptr;
    if (boosted)
        boosted->SetBaseAttractiveness(boosted->BaseAttractiveness() * Boost);
}
