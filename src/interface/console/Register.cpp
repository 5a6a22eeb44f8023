/*
 * Hands the console's component classes to the registry in one call, grouped as layout, basic
 * controls, switch elements, float elements and the timer.
 */
#include "interface/console/Register.h"

#include "engine/content/ClassRegistry.h"
#include "interface/console/BoolConsoleElements.h"
#include "interface/console/ControlTimer.h"
#include "interface/console/ControlableElementsForConsoleGenerator.h"
#include "interface/console/FloatConsoleElements.h"
#include "interface/console/PultScaler.h"

void RegisterConsoleClasses(engine::ClassRegistry& classes)
{
    using namespace VLM::Controls3D;
    using namespace VLM::Games::KLT::ControlConsole;
    classes.Add<Element3D, Element3DLayoutGroup, PultScaler>();
    classes.Add<ControlButton3D, ControlTrigger3D, DragBasedControl3D, ControlElementGlow, PanelMainControls>();
    classes.Add<BoolConsoleElement, OnOffBoolConsoleElement, RestraintConsoleElement>();
    // AbstractConsoleFloatElement can't be created by itself, having pure virtual methods; its two
    // concrete kinds stand here.
    classes.Add<EngineConsoleFloatElement, HydraulicConsoleFloatElement, ControlableElementsForConsoleGenerator>();
    classes.Add<ControlTimer>();
}
