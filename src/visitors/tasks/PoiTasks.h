#pragma once

#include "engine/behaviour/Task.h"

class IPointOfInterest;

/// Takes the object that was handed to the visitor, or else draws one of the register's candidates other than the
/// last. It succeeds with no point when there is none.
class FindPOI : public engine::Task {
public:
    static void Describe(engine::Fields<FindPOI>& fields);

private:
    void OnStart() override;
    const IPointOfInterest* draw() const;

    engine::ObjectVariable setPoiInPreviousRun;
    engine::ObjectVariable poiToSet;
    engine::BoolVariable isStaticPoi;
    engine::VectorVariable poiPositionToSet;

    engine::Ref<engine::Transform> lastChoosenPOI;
};

/// Hands the visitor the point that follows the current one, if there is any.
class SetNextPOI : public engine::Task {
public:
    static void Describe(engine::Fields<SetNextPOI>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable currPOI;
    engine::ObjectVariable nextPOI;
};

/// Now and then hands a visitor without plans the cash desk of the ride that the player operates. Among the
/// register's candidates that is only one in ten, which would never fill a ride.
class SuggestActiveRide : public engine::Task {
public:
    static void Describe(engine::Fields<SuggestActiveRide>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable nextPOI;
    /// For an open ride with nobody seated or waiting; it falls with the desk's attractiveness.
    float chance = 0.5f;
};

class InteractionTypeReceiver : public engine::Task {
public:
    static void Describe(engine::Fields<InteractionTypeReceiver>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable poi;
    engine::TextVariable interactionType;
};

/// Succeeds when the two texts are equal, or both missing.
class InteractionTypeResponsible : public engine::Task {
public:
    static void Describe(engine::Fields<InteractionTypeResponsible>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::TextVariable selectedInteractionType;
    engine::TextVariable interactionTypeResponsibleFor;
};

class POIRequiresPresence : public engine::Task {
public:
    static void Describe(engine::Fields<POIRequiresPresence>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::ObjectVariable nextPOI;
};

/// Fails when the point does not admit this visitor.
class CheckPOIConditions : public engine::Task {
public:
    static void Describe(engine::Fields<CheckPOIConditions>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::ObjectVariable currentPOI;
};

class IsSpawningPoint : public engine::Task {
public:
    static void Describe(engine::Fields<IsSpawningPoint>& fields);

private:
    engine::TaskStatus OnUpdate() override;

    engine::ObjectVariable poi;
};

/// The nearest ride, or none.
class FindRide : public engine::Task {
public:
    static void Describe(engine::Fields<FindRide>& fields);

private:
    void OnStart() override;

    engine::ObjectVariable rideObject;
};

class ReturnToHumanPool : public engine::Task {
    void OnStart() override;
};
