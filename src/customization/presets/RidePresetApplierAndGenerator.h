#pragma once

#include "customization/presets/RideCustomizationPreset.h"
#include "ride/registry/Ride.h"

class IRidePresetApplier {
public:
    virtual ~IRidePresetApplier() = default;

    /// Whatever the ride cannot take is skipped with a warning. The ride shares the preset's logo afterwards.
    virtual void Apply(const IRidePreset& preset, rides::Ride& ride) const = 0;
};

class IRidePresetGenerator {
public:
    virtual ~IRidePresetGenerator() = default;

    virtual IRidePreset Generate(const rides::Ride& ride) const = 0;
    /// Replaces the preset's information and groups by the ride's. Groups on inactive objects are left out.
    virtual IRidePreset& Update(IRidePreset& preset, const rides::Ride& ride) const = 0;
};

class RidePresetApplierAndGenerator final : public IRidePresetApplier, public IRidePresetGenerator {
public:
    void Apply(const IRidePreset& preset, rides::Ride& ride) const override;
    IRidePreset Generate(const rides::Ride& ride) const override;
    IRidePreset& Update(IRidePreset& preset, const rides::Ride& ride) const override;
};
