/*
 * Adds the concrete running-light classes to the registry it is given, in three calls: program
 * holders with the components that hand programs out, then the lights, then the lamp groups with
 * their hinter. The abstract light and group bases are not listed, and neither is MeshCache, which
 * is a plain helper.
 */
#include "effects/runninglights/Register.h"

#include "effects/runninglights/BatchedMaterialBasedRunningLightGroup.h"
#include "effects/runninglights/DefaultRunningLightProgram.h"
#include "effects/runninglights/MaterialPropertyBasedRunningLightGroup.h"
#include "effects/runninglights/PreparationAids.h"
#include "effects/runninglights/RunningLightForGroup.h"
#include "effects/runninglights/SelectedRunningLightPrograms.h"
#include "effects/runninglights/TextureBasedRunningLight.h"
#include "engine/content/ClassRegistry.h"

void RegisterRunningLightClasses(engine::ClassRegistry& classes)
{
    classes.Add<RunningLightProgramComponent, RunningLightProgramObject, RunningLightProgramsObject,
                DefaultRunningLightProgram, SelectedRunningLightPrograms>();
    classes.Add<RunningLightForGroup, TextureBasedRunningLight, SignTextRunningLight>();
    classes.Add<MaterialBasedRunningLightGroup, BatchedMaterialBasedRunningLightGroup,
                MaterialPropertyBasedRunningLightGroup, RunningLightColorablePartGroupHinter>();
}
