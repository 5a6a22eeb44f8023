/*
 * Computes how strongly a counter draws visitors, from its base, its queue and an optional
 * modifier, and tells which visitors are too short for a point.
 */
#include "visitors/poi/ShopPOI.h"

#include "visitors/queues/AgentQueue.h"

using namespace engine;

void ShopPOI::Describe(Fields<ShopPOI>& fields)
{
    fields.Inherit<InteractionPOI>();
    fields.Optional("maxQueueLength", &ShopPOI::maxQueueLength);
}

Status ShopPOI::Validate() const
{
    // POIAttractiveness divides by this value.
    if (maxQueueLength <= 0)
        return Fail("maxQueueLength must be above 0");
    return {};
}

void ShopPOI::OnStart()
{
    myQueue = FindComponent<AgentQueue>();
    attractivenessModifier = FindComponent<IShopAttractivnessModifier>();
}

float ShopPOI::POIAttractiveness() const
{
    // With 4 of 10 queued the room is 0.6, so a base of 100 gives 60. A queue beyond the maximum
    // makes it negative.
    const float room = myQueue ? 1 - static_cast<float>(myQueue->Length()) / static_cast<float>(maxQueueLength) : 1;
    return room * BaseAttractiveness() * (attractivenessModifier ? attractivenessModifier->Factor() : 1);
}

void HeightRestriction::Describe(Fields<HeightRestriction>& fields)
{
    fields.Optional("minHeightNeeded", &HeightRestriction::minHeightNeeded);
}

bool HeightRestriction::IsRestrictedForAgent(const Transform& visitor) const
{
    const auto* agent = visitor.FindComponent<NavAgent>();
    // A visitor without a NavAgent is let through, as is one of exactly the minimum height.
    return agent && agent->height < minHeightNeeded;
}
