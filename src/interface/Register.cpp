/*
 * Enters the interface's classes in the registry that the caller passes in. It first hands the
 * registry to RegisterConsoleClasses() and then adds its own classes group by group: tabs,
 * tooltips and messages, widgets, the shell, the ride panels and the settings. The function keeps
 * no state and returns nothing, so its whole result is the filled registry. A new interface class
 * is registered by this call only if it is named here or in a function called from here.
 */
#include "interface/Register.h"

#include "engine/content/ClassRegistry.h"
#include "interface/console/Register.h"
#include "interface/hud/messages/FullscreenPopup.h"
#include "interface/hud/messages/Hints.h"
#include "interface/hud/messages/TooltipAssigner.h"
#include "interface/hud/messages/TooltipHandler.h"
#include "interface/hud/shell/GUIModeChooser.h"
#include "interface/hud/shell/InGameGUIScaler.h"
#include "interface/hud/shell/RideUIActivator.h"
#include "interface/hud/shell/StatusBarActivation.h"
#include "interface/hud/shell/TutorialController.h"
#include "interface/hud/tabs/SidebarTabItem.h"
#include "interface/hud/tabs/TabCompanions.h"
#include "interface/hud/widgets/GraphicAids.h"
#include "interface/hud/widgets/Hiders.h"
#include "interface/hud/widgets/ScrollAids.h"
#include "interface/hud/widgets/ScrollbarAids.h"
#include "interface/hud/widgets/SliderAids.h"
#include "interface/hud/widgets/ToggleAids.h"
#include "interface/hud/widgets/ToggleFollowers.h"
#include "interface/hud/widgets/UnlistenedElementDestroyers.h"
#include "interface/hud/widgets/WebPageButtons.h"
#include "interface/panels/CameraControls.h"
#include "interface/panels/EngineControls.h"
#include "interface/panels/RideKeyboardControl.h"
#include "interface/panels/SceneBoundControls.h"
#include "interface/panels/SecurityControls.h"
#include "interface/panels/TimeControls.h"
#include "interface/panels/ToggleControls.h"
#include "interface/panels/settings/SettingSetters.h"
#include "interface/panels/settings/SettingsScreenGenerator.h"

void RegisterInterfaceClasses(engine::ClassRegistry& classes)
{
    // The desk's classes have a list of their own, so a new desk unit or control is entered there
    // and not below.
    RegisterConsoleClasses(classes);

    // The names are template arguments and not strings, so each class must be declared by one of
    // the includes above and be spelled here exactly as it is there. Renaming a class without
    // changing its entry stops the build.
    classes.Add<TabController, SubTabController, TabItem, SubTabItem, SidebarTabItem, TabButtonState>();
    classes.Add<TabItemCloseHeightZero, DeactivateObjectWhenTabIsClosed, RefreshScrollrectOnTabChange, PanelResizer>();
    classes.Add<TooltipHandler, IconTooltipHandler, ControllTooltipHandler, TooltipAssigner>();
    classes.Add<KLT4_TooltipHints, ShowTextHintGUI, FullscreenPopup>();

    classes.Add<ScrollViewContentSpecifier, AutoScrollView, SliderSnap, SliderCenterToEdge>();
    classes.Add<ScrollWithKeyboard, ScrollbarFill, ScrollbarOnScroll, ScrollbarSwitch>();
    classes.Add<ToggleAnimatorExtension, ToggleExtension, SetActiveOfComponentByToggleStatus>();
    classes.Add<SwitchStateByGOActivation, SwitchStateByImageFading, BoolValueGUISettings>();
    classes.Add<ToggleAreaButton, SetAllNoneInToggleGroup, RotateWhenToggleOn>();
    classes.Add<SetLayoutElementWidthLikePanelSize, MobileSpriteSwitch, LocalizedText, GraphicIgnoreRaycast>();
    classes.Add<HideRideButtonsButton, KLT4_DebugHideUI, SocialPageButton, CommunityChatButton>();
    classes.Add<UnusedButtonDestroyer, UnusedToggleDestroyer>();

    classes.Add<InGameGUIScaler, RideUIActivator, GUIModeChooser, GUIModeElement>();
    classes.Add<StatusBarActivation, StatusBarTabController, TutorialController>();

    classes.Add<KLT4_EngineControls, ControllsTabGeneratorMotors, ControllsStatusBarGenerator>();
    classes.Add<MotorenGUIDataProvider, TmpMotorTurndownGUI, LeftRightButtonDataProvider, LeftRightSteeredElementGUI>();
    classes.Add<KLT4_ToggleControls, ControllsTabGeneratorBottom, KLT4_SecurityControls, SecurityControlsGenerator>();
    classes.Add<TriToggle, TriToggleColorSwitch, TriToggleSpriteSwitch>();
    classes.Add<KLT4_CameraControls, CameraTabGenerator, CameraSelectionGUI, KLT4_CamLockToggle>();
    classes.Add<KLT4_TimeOfDayUI, StatusBarTimeHandler, GameSpeedHandler>();
    // Written with its full namespace because nothing here opens that namespace; the other names
    // are found without a qualifier.
    classes.Add<VLM::Simulations::KLT::InputHandling::Keyboard::RideKeyboardControl>();
    classes.Add<SettingsScreenGenerator, MultiLevelPicker, IdReference>();
    classes.Add<BoolBasedSettingSetter, FloatBasedSettingSetter, LevelBasedSettingSetter>();
}
