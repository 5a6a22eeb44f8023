#pragma once

#include "customization/editing/IRideCustomizationChanged.h"

/// Sits on a ride's root, beside its preset loader, and keeps what the operator confirms.
class RideCustomizationManager : public engine::Component, public IRideCustomizationChanged {
public:
    /// Writes the ride's present look to its preset file, and announces it if that succeeds.
    engine::Status ConfirmChanges();
};
