#pragma once

#include "customization/parts/CustomizableAssemblyGroup.h"
#include "ride/registry/IBakeable.h"

/// A free text on a piece. Like the other markers here, it is a note for whoever prepares a ride's model, and does
/// nothing during play.
class CustomizationPieceAttribute : public engine::Component {
public:
    static void Describe(engine::Fields<CustomizationPieceAttribute>& fields)
    {
        fields.Optional("rawAttribute", &CustomizationPieceAttribute::RawAttribute);
    }

    std::string RawAttribute;
};

/// These two mark pieces whose attributes describe a wider back wall, and a floodlight's cage.
class ExtendedBackwallObjectInterpreter : public engine::Component, public IBakeable {};
class FloodlightCageAttributeInterpreter : public engine::Component, public IBakeable {};

/// Names the group that the slot beside it belongs in.
class CustomizationSlotAssemblyGroupHint : public engine::Component, public IBakeable {
public:
    static void Describe(engine::Fields<CustomizationSlotAssemblyGroupHint>& fields)
    {
        fields.Optional("groupToAssign", &CustomizationSlotAssemblyGroupHint::groupToAssign);
    }

    CustomizableAssemblyGroup* GroupToAssign() const { return groupToAssign; }

private:
    engine::Ref<CustomizableAssemblyGroup> groupToAssign;
};

/// The first marks a part that is numbered after an ancestor, the second that ancestor.
class ExtractPartInstanceNumberFromParent : public engine::Component, public IBakeable {};
class PartInstanceNumberProvider : public engine::Component {};
