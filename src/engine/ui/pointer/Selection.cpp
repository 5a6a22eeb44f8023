/*
 * Moves the selection to another object or to none, telling the old one before the new one.
 */
#include "engine/ui/pointer/Selection.h"

namespace engine::ui {
namespace {

void notify(const Object* object, bool selected)
{
    if (object)
        object->ForEachComponent<ISelectable>([&](ISelectable& each) { each.OnSelectionChanged(selected); });
}

} // namespace

void Selection::Select(Object* object)
{
    if (object == current)
        return;
    notify(std::exchange(current, object), false);
    // If the old object's handler has selected something else meanwhile, that inner call has
    // already told its object.
    if (object == current)
        notify(current, true);
}

} // namespace engine::ui
