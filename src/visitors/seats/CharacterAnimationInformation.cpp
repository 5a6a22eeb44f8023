/*
 * Stores whether a character sits and tells its listeners, shifts the body to fit a seat, and
 * parents carried products to a holder. PlaceObjectInHand picks the holder by the type of product,
 * while ClearObjectInHand goes through all of them, as nothing records which one was used. Setting
 * the status does not move the body; PlaceByHipPosition is a separate call.
 */
#include "visitors/seats/CharacterAnimationInformation.h"

#include <algorithm>

using namespace engine;

void HoldAnimationOverride::Describe(Fields<HoldAnimationOverride>& fields)
{
    fields.Required("holdType", &HoldAnimationOverride::holdType);
    fields.Required("transformToUse", &HoldAnimationOverride::transformToUse);
}

void CharacterAnimationInformation::Describe(Fields<CharacterAnimationInformation>& fields)
{
    using Self = CharacterAnimationInformation;
    fields.Optional("fixOffset", &Self::fixOffset);
    fields.Required("handObjectHolder", &Self::handObjectHolder);
    fields.Required("hip", &Self::hip);
    fields.Required("leftKnee", &Self::leftKnee);
    fields.Optional("holdAnimationOverrides", &Self::holdAnimationOverrides);
}

void CharacterAnimationInformation::SetSeatingStatus(bool newStatus)
{
    // Stored before the event, so that a listener that asks Seated() gets the new value.
    seated = newStatus;
    SeatingStatusChanged.Raise(newStatus);
}

void CharacterAnimationInformation::PlaceByHipPosition()
{
    // With no offset, a hip at a local height of 0.9 and a knee 0.4 forward put the character at
    // (0, -0.9, -0.4) from its parent.
    GetTransform().SetLocalPosition(fixOffset - Vector3{0, hip->LocalPosition().y, leftKnee->LocalPosition().z});
}

void CharacterAnimationInformation::PlaceObjectInHand(Transform& objectToPlace,
                                                      const ProductDefinition& productDefinition)
{
    const auto special =
        std::ranges::find(holdAnimationOverrides, productDefinition.Type(), &HoldAnimationOverride::holdType);
    // Without an override for the type, the common holder is used. What is held already stays
    // there.
    objectToPlace.SetParent(special == holdAnimationOverrides.end() ? handObjectHolder : special->transformToUse,
                            Keep::LocalPose);
}

void CharacterAnimationInformation::ClearObjectInHand()
{
    // One that is doomed already stays a child until the frame ends, so it need not be the only one.
    const auto clear = [](const Transform* holder) {
        for (int i = 0; holder && i < holder->ChildCount(); ++i)
            Destroy(holder->Child(i));
    };
    clear(handObjectHolder);
    for (const HoldAnimationOverride& special : holdAnimationOverrides)
        clear(special.transformToUse);
}

void CharacterAnimationInformation::OnDisable()
{
    ClearObjectInHand();
    SetSeatingStatus(false);
}
