#include "customization/Register.h"

#include "customization/parts/AppearanceChangeHub.h"
#include "customization/parts/ColorablePart.h"
#include "customization/parts/MaterialHub.h"
#include "customization/parts/PartControllers.h"
#include "customization/parts/PreparationMarkers.h"
#include "customization/pickers/InstanceSelectionController.h"
#include "customization/pickers/PartPickerPageSystem.h"
#include "engine/content/ClassRegistry.h"

void RegisterCustomizationClasses(engine::ClassRegistry& classes)
{
    classes.Add<AppearanceChangeHub>();
    classes.Add<AppearanceChangeHub, MaterialHub, ColorablePart, CustomizationPartColoring, CustomizationSlot,
                CustomizationPiece, CustomizationPieceMeta, CustomizableAssemblyGroup, CustomizationController,
                RideColoringController>();
    classes.Add<CustomizationPieceAttribute, ExtendedBackwallObjectInterpreter, FloodlightCageAttributeInterpreter,
                CustomizationSlotAssemblyGroupHint, ExtractPartInstanceNumberFromParent, PartInstanceNumberProvider>();
    classes.Add<PartPickerPageSystem, InstanceSelectionController>();
}
