#include "interface/Register.h"

#include "engine/content/ClassRegistry.h"
#include "interface/hud/MouseController.h"
#include "interface/hud/messages/FullscreenPopup.h"
#include "interface/hud/messages/Hints.h"
#include "interface/hud/messages/TooltipAssigner.h"
#include "interface/hud/messages/TooltipHandler.h"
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

void RegisterInterfaceClasses(engine::ClassRegistry& classes)
{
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
    classes.Add<MouseController, HideRideButtonsButton, KLT4_DebugHideUI, SocialPageButton, CommunityChatButton>();
    classes.Add<UnusedButtonDestroyer, UnusedToggleDestroyer>();
}
