#pragma once

#include "visitors/poi/InteractionPOI.h"

class AgentQueue;

class IShopAttractivnessModifier {
public:
    virtual ~IShopAttractivnessModifier() = default;
    virtual float Factor() const = 0;
};

/// A counter. It draws fewer visitors the longer the queue on its object is, and as a modifier there says.
class ShopPOI : public InteractionPOI {
public:
    static void Describe(engine::Fields<ShopPOI>& fields);
    engine::Status Validate() const override;

    std::optional<std::string> POITreeType() const override { return "shop"; }
    float POIAttractiveness() const override;

protected:
    void OnStart() override;

private:
    /// At this length the attractiveness is 0.
    int maxQueueLength = 10;

    engine::Ref<IShopAttractivnessModifier> attractivenessModifier;
    engine::Ref<AgentQueue> myQueue;
};

/// A ride's cash desk.
class BoothPOI : public ShopPOI {};

class IAgentRestriction {
public:
    virtual ~IAgentRestriction() = default;
    virtual bool IsRestrictedForAgent(const engine::Transform& visitor) const = 0;
};

/// Keeps visitors whose NavAgent is too low from the point on its object.
class HeightRestriction : public engine::Component, public IAgentRestriction {
public:
    static void Describe(engine::Fields<HeightRestriction>& fields);

    bool IsRestrictedForAgent(const engine::Transform& visitor) const override;

private:
    /// Metres.
    float minHeightNeeded = 1.5f;
};
