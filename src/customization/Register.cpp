/*
 * Enters the classes of ride customization in the class registry that the caller passes in. They
 * are added in groups by subject: coloured parts and slots, attributes of pieces, themes, ride
 * information, the sign, textures, editing, pickers and tabs. The function keeps no state of its
 * own.
 */
#include "customization/Register.h"

#include "customization/editing/CustomizationCommandHandler.h"
#include "customization/editing/RideCustomizationManager.h"
#include "customization/editing/UnsavedEditsGuard.h"
#include "customization/information/CustomizableRideInformation.h"
#include "customization/information/SetLogoMaximumCharacterLimit.h"
#include "customization/parts/AppearanceChangeHub.h"
#include "customization/parts/ColorablePart.h"
#include "customization/parts/MaterialHub.h"
#include "customization/parts/PartControllers.h"
#include "customization/parts/PreparationMarkers.h"
#include "customization/pickers/ColorPickerPreview.h"
#include "customization/pickers/GradientColorPicker.h"
#include "customization/pickers/InstanceSelectionController.h"
#include "customization/pickers/LastPickedColors.h"
#include "customization/pickers/MultipleColorPicker.h"
#include "customization/pickers/PartPickerPageSystem.h"
#include "customization/presets/DefaultRidePresetLoader.h"
#include "customization/sign/LogoDebugControls.h"
#include "customization/sign/MeshTextLogo.h"
#include "customization/tabs/CustomizeModeTab.h"
#include "customization/tabs/KLT4_CustomizeTabGenerator.h"
#include "customization/tabs/RideInfoTabGenerator.h"
#include "customization/textures/MaterialAllocation.h"
#include "customization/textures/TexturablePart.h"
#include "customization/textures/TextureCollectionForPart.h"
#include "customization/textures/ThemeFollowers.h"
#include "engine/content/ClassRegistry.h"

void RegisterCustomizationClasses(engine::ClassRegistry& classes)
{
    // ChangeColorCommand reaches its part through AbstractColorablePart, a base that is not listed
    // here; ColorablePart is. CustomizationSlot is the class that ChangeCustomizationPiece
    // searches the loaded objects for.
    classes.Add<AppearanceChangeHub, MaterialHub, ColorablePart, CustomizationPartColoring, CustomizationSlot,
                CustomizationPiece, CustomizationPieceMeta, CustomizableAssemblyGroup, CustomizationController,
                RideColoringController>();
    classes.Add<CustomizationPieceAttribute, ExtendedBackwallObjectInterpreter, FloodlightCageAttributeInterpreter,
                CustomizationSlotAssemblyGroupHint, ExtractPartInstanceNumberFromParent, PartInstanceNumberProvider>();
    classes.Add<RideTexturationTheme, AvailableRideThemes, AvailableRideThemesLinker>();
    // CustomizableRideInformation is the target that ChangeRideInfoCommand overwrites and
    // restores.
    classes.Add<CustomizableRideInformation, LogoSpecification, SetLogoMaximumCharacterLimit>();
    classes.Add<MeshTextLogo, ExtrudedTextContainer, FontNameList, LogoDebugControls>();
    classes
        .Add<TexturableObject, TexturablePart, TexturablesController, TextureCustomizationMeta,
             TextureCustomizationMetaCollection, TextureCollectionForPart, TexturablePartMaterialAllocator,
             ExclusiveMaterialOffsetBySlotInstanceNum, UpdateTexturablePartsOnThemeChange, RideThemeBackgroundObject>();
    // The tab proxy finds the command handler by a search at run time, so the two are registered
    // independently. The edit commands and CustomizeCommandQueue are not listed, since they are
    // ordinary C++ objects: the handler holds the queue as a member, and Record creates the
    // commands.
    classes.Add<DefaultRidePresetLoader, RideCustomizationManager, CustomizationCommandHandler,
                CustomizationTabCloseProxy, UnsavedEditsGuard>();
    classes.Add<ColorPicker, MultipleColorPicker, GradientColorPicker, LastPickedColors, ColorPickerPreview,
                PartPickerPageSystem, InstanceSelectionController>();
    classes.Add<KLT4_CustomizeTabGenerator, RideInfoTabGenerator, CustomizeModeTab>();
}
