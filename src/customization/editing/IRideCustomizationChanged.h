#pragma once

#include "ride/registry/Ride.h"

/// Found on a ride's root.
class IRideCustomizationChanged {
public:
    virtual ~IRideCustomizationChanged() = default;

    /// Raised once the operator's confirmed edits are in the preset file.
    engine::Event<rides::Ride&> OnRideCustomizationChanged;
};
