/*
 * Adds the moving heads' classes to the registry, grouped as the head with its pivots, the
 * spotlight with its cookies, the show with its presets, and the automators.
 */
#include "effects/movingheads/Register.h"

#include "effects/movingheads/AngleAutomators.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/MovingHead.h"
#include "effects/movingheads/MovingHeadPreset.h"
#include "effects/movingheads/SpotlightController.h"
#include "effects/movingheads/ToggleAutomators.h"
#include "engine/content/ClassRegistry.h"

void RegisterMovingHeadClasses(engine::ClassRegistry& classes)
{
    classes.Add<MovingHead, MovingHeadBasePivot, MovingHeadPointerPivot, MovingHeadSpotlightPivot>();
    classes.Add<SpotlightController, MovingHeadOriginLight, MovingHeadCookieList>();
    classes.Add<AutomatorMasterController, MovingHeadPreset, MovingHeadPresetList>();
    // Only the concrete automators are listed; their shared bases have pure virtual methods and
    // cannot be created.
    classes.Add<AutomatorBase, AutomatorDevice, AutomatorPointer>();
    classes.Add<AutomatorToggleColorArray, AutomatorToggleCookieArray>();
}
