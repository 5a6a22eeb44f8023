/*
 * Adds the laser device with its beams, fan and plane to the class registry, then the classes that
 * hold and play shows.
 */
#include "effects/lasers/Register.h"

#include "effects/lasers/LaserController.h"
#include "effects/lasers/LaserFan.h"
#include "effects/lasers/LaserPresetController.h"
#include "effects/lasers/LaserShowPreset.h"
#include "engine/content/ClassRegistry.h"

void RegisterLaserClasses(engine::ClassRegistry& classes)
{
    classes.Add<LaserController, Laser, LaserAngleController, LaserPlane>();
    classes.Add<LaserPresetController, LaserShowPreset, LaserPresetList>();
}
