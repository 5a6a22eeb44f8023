#pragma once

#include "visitors/shops/ProductDefinition.h"

struct HoldAnimationOverride {
    static void Describe(engine::Fields<HoldAnimationOverride>& fields);

    ProductHoldType holdType = ProductHoldType::Bottled;
    engine::Ref<engine::Transform> transformToUse;
};

/// Knows a character's body: how it fits a seat, and where it carries things. Disabling it empties the hands and
/// counts as getting up.
class CharacterAnimationInformation : public engine::Component {
public:
    static void Describe(engine::Fields<CharacterAnimationInformation>& fields);

    bool Seated() const { return seated; }
    void SetSeatingStatus(bool newStatus);
    /// Puts the hip on the origin of the parent, which is the seat.
    void PlaceByHipPosition();

    /// The object keeps its local pose.
    void PlaceObjectInHand(engine::Transform& objectToPlace, const ProductDefinition& productDefinition);
    /// Destroys what it holds.
    void ClearObjectInHand();

    /// Raised by every set, also when nothing changes.
    engine::Event<bool> SeatingStatusChanged;

protected:
    void OnDisable() override;

private:
    /// Added to the place on a seat.
    engine::Vector3 fixOffset;
    engine::Ref<engine::Transform> handObjectHolder;
    engine::Ref<engine::Transform> hip;
    engine::Ref<engine::Transform> leftKnee;
    /// Other holders for some kinds of product; the first that fits is taken.
    std::vector<HoldAnimationOverride> holdAnimationOverrides;

    bool seated = false;
};
