/*
 * Binds a show's list of commands, and the settings of each command, to their names in the
 * content. A command must give its duration and its move type; the rest is optional.
 */
#include "effects/lasers/LaserShowPreset.h"

#include "engine/content/Fields.h"

using namespace engine;

void LaserShowPreset::Command::Describe(Fields<Command>& fields)
{
    fields.Required("actionDuration", &Command::actionDuration);
    fields.Optional("deviceRotation", &Command::deviceRotation);
    fields.Optional("laserAmount", &Command::laserAmount);
    fields.Optional("laserAngle", &Command::laserAngle);
    fields.Required("moveType", &Command::moveType);
    fields.Optional("rotation", &Command::rotation);
}

void LaserShowPreset::Describe(Fields<LaserShowPreset>& fields)
{
    fields.Items("commands", &LaserShowPreset::commands);
}
