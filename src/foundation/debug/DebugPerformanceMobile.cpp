/*
 * Handlers for a developer's controls, each changing one drawing cost across the loaded scenes or
 * the screen. Waking records the display's resolution, which later scaling starts from, and then
 * decides by the configuration whether the object stays.
 */
#include "foundation/debug/DebugPerformanceMobile.h"

#include "engine/content/Config.h"
#include "engine/render/Light.h"
#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvas.h"

using namespace engine;

void DebugPerformanceMobile::Describe(Fields<DebugPerformanceMobile>& fields)
{
    fields.Operation("ToggleResolution", &DebugPerformanceMobile::ToggleResolution);
    fields.Operation("ToggleShadows", &DebugPerformanceMobile::ToggleShadows);
    fields.Operation("ToggleUI", &DebugPerformanceMobile::ToggleUI);
}

void DebugPerformanceMobile::ToggleResolution(float factor)
{
    // The cast drops the fraction: 1125 at 0.5 gives 562.
    const auto scaled = [factor](int pixels) { return static_cast<int>(static_cast<float>(pixels) * factor); };
    // Scales the recorded size, not the current one, so 0.5 chosen twice still gives half and 1
    // restores it.
    Use<Screen>().SetResolution(scaled(initalResolution.width), scaled(initalResolution.height));
    Use<Screen>().SetFullScreen(true);
}

void DebugPerformanceMobile::ToggleShadows(bool on)
{
    ForEachLoaded<Light>([on](Light& light) {
        if (light.type == LightType::Sun)
            light.shadows = on ? LightShadows::Soft : LightShadows::None;
    });
}

void DebugPerformanceMobile::ToggleUI(bool on)
{
    // Inactive canvases are included, or those switched off here could not be found to switch on
    // again.
    for (ui::Canvas* canvas : FindAllLoaded<ui::Canvas>(Include::Inactive)) {
        // Skips its own object, which would otherwise take the controls away with it.
        if (canvas && &canvas->GetObject() != &GetObject())
            canvas->GetObject().SetActive(on);
    }
}

void DebugPerformanceMobile::OnWake()
{
    initalResolution = Use<Screen>().DisplayResolution();
    if (!Use<Config>().Section<bool>("development"))
        Destroy(GetObject());
}
