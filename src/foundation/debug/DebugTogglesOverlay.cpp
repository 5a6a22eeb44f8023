/*
 * Draws a column of buttons in each frame and acts at once on the one that was clicked. Two
 * buttons flip a single referenced object, and two gather components, reduce them to their
 * distinct objects and flip those. No on or off state is stored: a flip reads the object's own
 * flag, so a mixed group stays mixed, with each member reversed.
 */
#include "foundation/debug/DebugTogglesOverlay.h"

#include "engine/core/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Search.h"
#include "engine/ui/graphics/DeveloperOverlay.h"

using namespace engine;

namespace {

constexpr float ButtonHeight = 26;
constexpr float ButtonGap = 4;

void flip(Object* object)
{
    if (object)
        object->SetActive(!object->IsActiveSelf());
}

/// Flips an object once, however many of the chosen components it carries.
template <class T, class Chosen>
void flipObjectsOf(const Refs<T>& components, Chosen isChosen)
{
    // Objects are gathered before the first flip. Without the duplicate check, an object with two
    // chosen components would flip twice and end as it began.
    Refs<Object> objects;
    for (T* component : components) {
        if (component && isChosen(*component) && !Contains(objects, &component->GetObject()))
            objects.emplace_back(component->GetObject());
    }
    std::ranges::for_each(objects, flip);
}

} // namespace

void DebugTogglesOverlay::Describe(Fields<DebugTogglesOverlay>& fields)
{
    fields.Optional("statics", &DebugTogglesOverlay::statics);
    fields.Optional("booths", &DebugTogglesOverlay::booths);
}

void DebugTogglesOverlay::OnFrame()
{
    const auto width = static_cast<float>(Use<Screen>().Width());
    const auto height = static_cast<float>(Use<Screen>().Height());
    // Position and width follow the screen, while the height is fixed.
    Rectangle next{0.048f * width, 0.008f * height, 0.125f * width, ButtonHeight};
    const auto button = [&next](std::string_view text) {
        const bool clicked = Use<ui::DeveloperOverlay>().Button(next, text);
        // Moves on whether clicked or not, so each button starts 26 + 4 = 30 below the last.
        next.y += ButtonHeight + ButtonGap;
        return clicked;
    };

    if (button("Toggle Statics"))
        flip(statics);
    if (button("Toggle Running Lights"))
        toggleRunningLights();
    if (button("Toogle Booths"))
        flip(booths);
    if (button("Toogle Lights"))
        toggleLights();
}

void DebugTogglesOverlay::toggleRunningLights() const
{
    // Looks only on and below this object, inactive ones too, so that a second click finds what
    // the first switched off.
    flipObjectsOf(FindAllInChildren<Renderer>(Include::Inactive), [](const Renderer& renderer) {
        const auto material = renderer.GetMaterial();
        return material && material->ShaderName().find("Emissive Color") != std::string_view::npos;
    });
}

void DebugTogglesOverlay::toggleLights()
{
    // Searched once and kept, since the list must still hold the lamps after they are switched
    // off.
    if (!lights)
        lights = FindAllLoaded<Light>();
    flipObjectsOf(*lights, [](const Light& light) { return light.type != LightType::Sun; });
}
