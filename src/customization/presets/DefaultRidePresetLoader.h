#pragma once

#include "customization/presets/RideCustomizationPreset.h"

/// Sits on a ride's root, and gives the ride the player's look a frame after it starts, when its parts have their
/// materials. The first time, the factory preset is copied to the player's file.
///
/// A file that cannot be read is renamed, never overwritten, and the factory preset takes its place. Without a
/// factory preset the ride stays as it is, and that becomes its preset.
class DefaultRidePresetLoader : public engine::Component {
public:
    static void Describe(engine::Fields<DefaultRidePresetLoader>& fields);

    /// Creates the file's folder on the way.
    std::string DefaultPresetPath() const;

    /// Null until it is loaded. Confirming updates it in place.
    RideCustomizationPreset* CurrentPreset() { return currentPreset ? &*currentPreset : nullptr; }
    void SetCurrentPreset(RideCustomizationPreset preset) { currentPreset = std::move(preset); }

protected:
    void OnStart() override;

private:
    engine::Routine loadNextFrame();
    /// None when there is no file, or no longer.
    std::optional<RideCustomizationPreset> loadPlayersPreset(const std::string& path) const;
    std::optional<RideCustomizationPreset> parseFactoryPreset() const;

    /// The text of a preset file.
    std::optional<std::string> factoryPreset;

    std::optional<RideCustomizationPreset> currentPreset;
};
