#pragma once

#include "engine/scene/Component.h"

/// A place that visitors may want to go to.
class IPointOfInterest {
public:
    virtual ~IPointOfInterest() = default;

    virtual engine::Transform& Location() const = 0;
    /// Otherwise visitors come only as the next step from another point.
    virtual bool POIAvailableForFreeChoice() const = 0;
    virtual float POIAttractiveness() const = 0;
    /// The place to walk to stays as it was when the point was chosen.
    virtual bool IsStatic() const = 0;
    /// The place to walk to. A point with a radius draws a new one each time.
    virtual engine::Vector3 Position() const = 0;
};

/// Base of the points that the POIRegister offers.
class InteractionPOI : public engine::Component, public IPointOfInterest {
public:
    static void Describe(engine::Fields<InteractionPOI>& fields);

    /// Where the visit goes on; may be null.
    virtual InteractionPOI* NextPOI() { return nextPOI; }
    /// Selects what the visitor's tree does here.
    virtual std::optional<std::string> POITreeType() const { return {}; }

    engine::Transform& Location() const final { return GetTransform(); }
    bool IsStatic() const override { return true; }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    bool POIAvailableForFreeChoice() const override { return true; }
    float POIAttractiveness() const override { return baseAttractiveness; }

    float BaseAttractiveness() const { return baseAttractiveness; }
    void SetBaseAttractiveness(float value) { baseAttractiveness = value; }
    /// Off for a point that only hands the visitor on.
    bool InteractionRequiresPresence() const { return interactionRequiresPresence; }

protected:
    InteractionPOI() = default;

private:
    float baseAttractiveness = 100;
    bool interactionRequiresPresence = true;
    engine::Ref<InteractionPOI> nextPOI;
};

/// Base of the points at which visitors spread over a disc.
class SpreadPOI : public InteractionPOI {
public:
    static void Describe(engine::Fields<SpreadPOI>& fields);

    engine::Vector3 Position() const override;

protected:
    SpreadPOI() = default;

private:
    /// Metres.
    float pointRadius = 2;
};

/// Where visitors eat and drink what they have bought.
class ConsumptionPOI : public SpreadPOI {
public:
    std::optional<std::string> POITreeType() const override { return "consumption"; }
    bool POIAvailableForFreeChoice() const override { return false; }
};

class TrashBinPOI : public SpreadPOI {
public:
    std::optional<std::string> POITreeType() const override { return "trash"; }
    bool POIAvailableForFreeChoice() const override { return false; }
};

/// Somewhere to stroll to. Its attractiveness wavers from one reading to the next.
class WanderPOI : public SpreadPOI {
public:
    static void Describe(engine::Fields<WanderPOI>& fields);

    float POIAttractiveness() const override;

private:
    /// Shares of the base.
    float attractivenessModifierNeg = -0.1f;
    float attractivenessModifierPos = 0.2f;
};
