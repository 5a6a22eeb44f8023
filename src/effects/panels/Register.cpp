/*
 * Enters the effect panels' classes in the class registry through a single function, one group of
 * related classes at a time.
 */
#include "effects/panels/Register.h"

#include "effects/panels/ConfettiButton.h"
#include "effects/panels/CreateEffectTab.h"
#include "effects/panels/EffectSubPanels.h"
#include "effects/panels/EmitterEffectFunctionalities.h"
#include "effects/panels/KLT4_EffectSelectionGUI.h"
#include "effects/panels/KLT4_EmitterOptions.h"
#include "effects/panels/KLT4_ShowOptions.h"
#include "effects/panels/ShowEffectFunctionalities.h"
#include "engine/content/ClassRegistry.h"

void RegisterEffectPanelClasses(engine::ClassRegistry& classes)
{
    classes
        .Add<CreateEffectTab, EffectColorPanel, EffectLaserPresetPanel, EffectMovingHeadPresetPanel, ConfettiButton>();
    classes.Add<LaserEffectFunctionality, SpotlightEffectFunctionality>();
    classes.Add<FogEffectFunctionality, FlamethrowerEffectFunctionality>();
    // The abstract option panels are not entered, since no object of them can be created. Their
    // fields still reach the concrete panels, which take them over through Describe.
    classes.Add<KLT4_EffectSelectionGUI, KLT4_FogOptionsGUI, KLT4_FlamethrowerOptionsGUI>();
    classes.Add<KLT4_LaserOptionsGUI, KLT4_MovingHeadOptionsGUI>();
}
