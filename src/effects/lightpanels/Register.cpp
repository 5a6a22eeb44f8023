/*
 * Enters the light panels' component classes in the registry it is given. AbstractLightPanel is
 * left out, since it serves only as a base for two of them.
 */
#include "effects/lightpanels/Register.h"

#include "effects/lightpanels/KLT4_LightControls.h"
#include "effects/lightpanels/LauflichtTabGenerator.h"
#include "effects/lightpanels/LightControls3D.h"
#include "effects/lightpanels/LightsGUI.h"
#include "engine/content/ClassRegistry.h"

void RegisterLightPanelClasses(engine::ClassRegistry& classes)
{
    namespace Console = VLM::Games::KLT::ControlConsole;
    classes.Add<KLT4_LightControls, LightsGUI, LauflichtTabGenerator>();
    classes.Add<Console::Light3DControls, Console::RunningLights3DControls>();
}
