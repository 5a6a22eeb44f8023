#pragma once

#include "customization/information/CustomizableRideInformation.h"
#include "customization/parts/CustomizableAssemblyGroup.h"

/// All that the operator can change on one ride, as plain records.
struct RideCustomizationPreset {
    /// Both are carried from file to file, and mean nothing to the game.
    std::optional<std::string> RideID;
    std::optional<std::string> Name;
    CustomizableRideInformationData RideInfo;
    std::optional<std::vector<CustomizableAssemblyGroupData>> Groups;
};

/// What the loader, the applier and the generator pass between them; there is one kind of preset.
using IRidePreset = RideCustomizationPreset;
