/*
 * Makes the interface's component classes known to a registry and brings up the two services that
 * work on them, all in one call.
 */
#include "engine/ui/Register.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/StateLook.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "engine/ui/pointer/PointerDispatcher.h"

namespace engine {

void RegisterUiClasses(ClassRegistry& classes)
{
    classes.Add<ui::Rect, ui::LayoutElement, ui::ContentFitter, ui::RowLayout, ui::ColumnLayout, ui::GridLayout>();
    classes.Add<ui::Canvas, ui::CanvasGroup, ui::Mask, ui::Image, ui::RawImage, ui::Text, ui::LocalizedLabel>();
    classes.Add<ui::Button, ui::Toggle, ui::ToggleGroup, ui::Slider, ui::Scrollbar, ui::ScrollView, ui::Dropdown,
                ui::TextField, ui::PointerRelay, ui::StateColors, ui::StateOffset>();

    // The developer overlay needs no component, so these run in every world.
    Use<ui::Canvases>();
    // The results are dropped, as only the services' presence matters: Canvases, for one,
    // subscribes to the overlay's drawing in its constructor, so no canvas is drawn before it
    // exists.
    Use<ui::PointerDispatcher>();
}

} // namespace engine
