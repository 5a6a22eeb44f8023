#pragma once

#include "customization/presets/RideCustomizationPreset.h"

class IRideCustomizationPresetPersistency {
public:
    virtual ~IRideCustomizationPresetPersistency() = default;

    virtual engine::Result<IRidePreset> Load(const std::string& path) const = 0;
    /// After a failure the file is as it was.
    virtual engine::Status Save(const IRidePreset& preset, const std::string& path) const = 0;
};

/// Presets as XML files; docs/customization.md shows one.
class RideCustomizationPresetPersistency final : public IRideCustomizationPresetPersistency {
public:
    engine::Result<IRidePreset> Load(const std::string& path) const override;
    engine::Status Save(const IRidePreset& preset, const std::string& path) const override;

    /// Unknown elements are skipped and missing ones keep their defaults, but a value that makes no sense is an error.
    static engine::Result<IRidePreset> Parse(std::string_view text);
    static std::string ToText(const IRidePreset& preset);
};
