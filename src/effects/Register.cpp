#include "effects/Register.h"

#include "effects/flames/ConfettiSpawner.h"
#include "effects/flames/Flamethrower.h"
#include "effects/flames/ParticleSystemsGroup.h"
#include "effects/fog/ColorMixer.h"
#include "effects/fog/FogColorFinder.h"
#include "effects/fog/FogEffecters.h"
#include "effects/fog/FogMachine.h"
#include "effects/lasers/LaserController.h"
#include "effects/lasers/LaserFan.h"
#include "effects/lasers/LaserPresetController.h"
#include "effects/lights/RideLightsController.h"
#include "effects/movingheads/AngleAutomators.h"
#include "effects/movingheads/AutomatorMasterController.h"
#include "effects/movingheads/SpotlightController.h"
#include "effects/movingheads/ToggleAutomators.h"
#include "effects/runninglights/Register.h"
#include "effects/shows/EffectSpecification.h"
#include "engine/content/ClassRegistry.h"
#include "effects/lightpanels/Register.h"
#include "effects/lights/Register.h"
#include "effects/runninglights/Register.h"

void RegisterEffectClasses(engine::ClassRegistry& classes)
{
    RegisterLightClasses(classes);
    RegisterLightPanelClasses(classes);
    RegisterRunningLightClasses(classes);
    classes.Add<EffectSpecification, EffectPieceColorList>();
    classes.Add<FogMachine, CircularFogEffecter, SwingEffecter, FogColorFinder, BasicColorMixer>();
    classes.Add<Flamethrower, ConfettiSpawner, ParticleSystemsGroup, StopParticleSystemsGroupAfterSeconds>();
    classes.Add<LaserController, Laser, LaserAngleController, LaserPlane>();
    classes.Add<LaserPresetController, LaserShowPreset, LaserPresetList>();
    classes.Add<MovingHead, MovingHeadBasePivot, MovingHeadPointerPivot, MovingHeadSpotlightPivot>();
    classes.Add<SpotlightController, MovingHeadOriginLight, MovingHeadCookieList>();
    classes.Add<AutomatorMasterController, MovingHeadPreset, MovingHeadPresetList>();
    classes
        .Add<AutomatorBase, AutomatorDevice, AutomatorPointer, AutomatorToggleColorArray, AutomatorToggleCookieArray>();
}
