#pragma once

#include "customization/parts/AbstractColorablePart.h"
#include "customization/parts/CustomizableAssemblyGroup.h"
#include "customization/parts/CustomizationSlot.h"

/// Tells the customize tab which slots a group offers.
class ICustomizationController {
public:
    virtual ~ICustomizationController() = default;

    /// Each name once, in the order in which they first occur.
    virtual std::vector<std::string> DistinctSlotNamesForGroup(const CustomizableAssemblyGroup& group) const = 0;
    virtual engine::Refs<CustomizationSlot> SlotsForGroup(const CustomizableAssemblyGroup& group) const = 0;
};

class CustomizationController : public engine::Component, public ICustomizationController {
public:
    std::vector<std::string> DistinctSlotNamesForGroup(const CustomizableAssemblyGroup& group) const override;
    engine::Refs<CustomizationSlot> SlotsForGroup(const CustomizableAssemblyGroup& group) const override;
};

/// Tells the customize tab what can be coloured in a group: paint and bulbs alike.
class IRideColoration {
public:
    virtual ~IRideColoration() = default;

    virtual engine::Refs<AbstractColorablePart> PartsForGroup(const CustomizableAssemblyGroup& group) const = 0;
};

class RideColoringController : public engine::Component, public IRideColoration {
public:
    engine::Refs<AbstractColorablePart> PartsForGroup(const CustomizableAssemblyGroup& group) const override;
};
