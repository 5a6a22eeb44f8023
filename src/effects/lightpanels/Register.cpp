#include "effects/lightpanels/Register.h"

#include "effects/lightpanels/KLT4_LightControls.h"
#include "effects/lightpanels/LauflichtTabGenerator.h"
#include "effects/lightpanels/LightsGUI.h"
#include "engine/content/ClassRegistry.h"

void RegisterLightPanelClasses(engine::ClassRegistry& classes)
{
    classes.Add<KLT4_LightControls, LightsGUI, LauflichtTabGenerator>();
}
