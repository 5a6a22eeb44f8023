/*
 * Needs a ride and a loader that already holds a preset; the preset is brought up to date from the
 * ride and goes back to the loader's own path.
 */
#include "customization/editing/RideCustomizationManager.h"

#include "customization/presets/DefaultRidePresetLoader.h"
#include "customization/presets/RideCustomizationPresetPersistency.h"
#include "customization/presets/RidePresetApplierAndGenerator.h"

engine::Status RideCustomizationManager::ConfirmChanges()
{
    auto* myRide = FindComponent<rides::Ride>();
    auto* loader = FindComponent<DefaultRidePresetLoader>();
    if (!myRide || !loader || !loader->CurrentPreset())
        return engine::Fail("{} has no preset to keep its look in", Path());

    const IRidePreset& preset = RidePresetApplierAndGenerator().Update(*loader->CurrentPreset(), *myRide);
    engine::Status saved = RideCustomizationPresetPersistency().Save(preset, loader->DefaultPresetPath());
    // A failed save raises nothing, so listeners hear only of looks that were saved.
    if (saved)
        OnRideCustomizationChanged.Raise(*myRide);
    return saved;
}
