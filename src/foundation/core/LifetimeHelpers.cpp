/*
 * Small components that each act on an object at one point in a lifetime. One mirrors its own
 * switching on and off onto another object, one counts down and destroys its object, and one makes
 * a single draw from a list. They share no state and don't call each other.
 */
#include "foundation/core/LifetimeHelpers.h"

#include "engine/core/Random.h"

using namespace engine;

void ForceOtherObjectToSameActiveState::Describe(Fields<ForceOtherObjectToSameActiveState>& fields)
{
    fields.Required("other", &ForceOtherObjectToSameActiveState::other);
}

void ForceOtherObjectToSameActiveState::OnEnable()
{
    if (other)
        other->SetActive(GetObject().IsActiveSelf());
}

void ForceOtherObjectToSameActiveState::OnDisable()
{
    if (other)
        other->SetActive(GetObject().IsActive());
}

void DestroyObj::Describe(Fields<DestroyObj>& fields)
{
    fields.Optional("timer", &DestroyObj::timer);
}

void DestroyObj::OnFrame()
{
    timer -= Time::Delta();
    if (timer <= 0)
        Destroy(GetObject());
}

void DestroyObjectsRandom::Describe(Fields<DestroyObjectsRandom>& fields)
{
    fields.Optional("possibleObjectsToDestroy", &DestroyObjectsRandom::possibleObjectsToDestroy);
    fields.Optional("probability", &DestroyObjectsRandom::probability);
}

void DestroyObjectsRandom::OnWake()
{
    // The empty test comes first, so no index is drawn from a list of size 0.
    if (!possibleObjectsToDestroy.empty() && Random::Value() <= probability)
        Destroy(possibleObjectsToDestroy[Random::Index(possibleObjectsToDestroy.size())]);
    // Removes the component alone, whatever the draw gave.
    Destroy(this);
}
