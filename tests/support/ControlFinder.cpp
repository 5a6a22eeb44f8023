/*
 * Turns a name into controls of the running interface, and into a pixel where a press reaches one.
 * FindNamed gathers the candidates, and FindSpot puts each through spotOn, which tests its middle
 * against the screen, the clipping and whatever lies in front. A refusal travels back as a message
 * for the test to print.
 */
#include "support/ControlFinder.h"

#include "engine/scene/Search.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/graphics/DeveloperOverlay.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/pointer/PointerDispatcher.h"

#include <algorithm>

using namespace engine;

namespace {

/// Whether `name` ends in `own`, and what stands before that names ancestors of the item, outermost first.
bool matches(std::string_view name, std::string_view own, const SceneItem& item)
{
    if (name == own)
        return true;
    // An equal name has returned already, so a name that ends in `own` is longer, and the index of
    // the slash cannot fall below 0.
    if (own.empty() || !name.ends_with(own) || name[name.size() - own.size() - 1] != '/')
        return false;
    name.remove_suffix(own.size() + 1);
    // The search goes on past a nearer namesake: for "Settings/Volume/Handle", a Volume without
    // Settings above it does not end it.
    for (const Transform* above = item.GetTransform().Parent(); above; above = above->Parent())
        if (matches(name, above->Name(), *above))
            return true;
    return false;
}

Result<Spot> spotOn(Object& object)
{
    const Transform& transform = object.GetTransform();
    const Vector2 middle = ui::RectOf(object).ScreenBounds().Center();
    if (!Rectangle::Between({}, ui::ScreenSize()).Contains(middle))
        return Fail("{} is off the screen", object.Path());

    const ui::Canvases& canvases = Use<ui::Canvases>();
    const bool visible = std::ranges::any_of(canvases.AllShown(), [&](const ui::Canvases::Shown& shown) {
        return shown.graphic && shown.graphic->GetTransform().IsChildOf(transform) &&
               shown.surface.clip.Contains(middle);
    });
    if (!visible)
        return Fail("{} is hidden", object.Path());

    const ui::Graphic* hit = canvases.HitAt(middle);
    if (!hit)
        return Fail("{} lets the pointer through", object.Path());
    // The label or the icon of a control stands for the control.
    const Object* receiver = ui::FindReceiver(&hit->GetObject(), ui::Gesture::Press);
    const bool isPart = receiver && receiver == ui::FindReceiver(&object, ui::Gesture::Press);
    if (hit->GetTransform().IsChildOf(transform) || isPart)
        return Spot{&object, middle};
    // The pointer met a graphic of an ancestor, so it went through the control to what lies
    // behind.
    if (transform.IsChildOf(hit->GetTransform()))
        return Fail("{} lets the pointer through", object.Path());
    return Fail("{} is covered by {}", object.Path(), hit->Path());
}

} // namespace

std::vector<Object*> FindNamed(std::string_view name)
{
    std::vector<Object*> found;
    ForEachLoaded<ui::Rect>([&](ui::Rect& rect) {
        if (matches(name, rect.Name(), rect))
            found.push_back(&rect.GetObject());
    });
    // Labels count only when no object has the name, so a label cannot make an object's name
    // ambiguous.
    if (found.empty()) {
        ForEachLoaded<ui::Text>([&](ui::Text& text) {
            if (matches(name, text.GetText(), text))
                found.push_back(&text.GetObject());
        });
    }
    return found;
}

Result<Spot> FindSpot(std::string_view name)
{
    for (const ui::DeveloperOverlay::Entry& entry : Use<ui::DeveloperOverlay>().Entries())
        if (entry.isButton && entry.text == name)
            return Spot{nullptr, entry.area.Center()};

    // Starts as a failure and gives way to each later result until one succeeds; a second success
    // is ambiguous. Of two controls named "OK", one of them hidden, the visible one is returned.
    Result<Spot> best = Fail("nothing active is called {}", name);
    for (Object* object : FindNamed(name)) {
        const Result<Spot> spot = spotOn(*object);
        if (spot && best)
            return Fail("{} means both {} and {}", name, best->object->Path(), object->Path());
        if (!best)
            best = spot;
    }
    return best;
}
