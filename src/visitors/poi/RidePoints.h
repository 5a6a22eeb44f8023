#pragma once

#include "ride/registry/Ride.h"
#include "visitors/poi/ShopPOI.h"

class RideSeatingsRegister;

/// The ride itself, as the step after its cash desk. Visitors walk to it when they have got off.
class RideInteractionPOI : public InteractionPOI {
public:
    static void Describe(engine::Fields<RideInteractionPOI>& fields);

    std::optional<std::string> POITreeType() const override { return "ride"; }
    bool POIAvailableForFreeChoice() const override;
    float POIAttractiveness() const override { return 300; }

protected:
    void OnWake() override { myRide = rides::Ride::AssociatedRide(*this); }

private:
    bool needsRideToBeOpened = false;
    /// Visitors come only by way of the cash desk.
    bool proxiedByKassa = true;

    engine::Ref<rides::Ride> myRide;
};

/// Where visitors wait who could not get to their seat in time.
class RideWaitingPoint : public engine::Component, public IPointOfInterest {
public:
    static void Describe(engine::Fields<RideWaitingPoint>& fields);

    engine::Transform& Location() const override { return GetTransform(); }
    bool POIAvailableForFreeChoice() const override { return true; }
    float POIAttractiveness() const override { return 100; }
    bool IsStatic() const override { return true; }
    engine::Vector3 Position() const override;

private:
    /// Metres.
    float radius = 1;
};

/// Has a cash desk draw visitors by the share of its ride's seats that are free, and none while the ride is closed.
class RideShopFactorModifier : public engine::Component, public IShopAttractivnessModifier {
public:
    static void Describe(engine::Fields<RideShopFactorModifier>& fields);

    float Factor() const override;

protected:
    void OnStart() override;

private:
    /// The least factor of an open ride; negative for 0.1.
    float overrideMinFactor = -1;

    engine::Ref<rides::Ride> ride;
    engine::Ref<RideSeatingsRegister> seatingRegister;
};

/// Doubles the attractiveness of the cash desk of the ride that the player operates.
class ActiveUserRideBooster : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void moveBoostTo(const rides::Ride* ride);

    engine::Ref<ShopPOI> boosted;
};
