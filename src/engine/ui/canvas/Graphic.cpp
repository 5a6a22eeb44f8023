/*
 * Declares the colour and pointer flag that graphics share, and turns down a graphic whose object
 * has no Rect.
 */
#include "engine/ui/canvas/Graphic.h"

namespace engine::ui {

void Graphic::Describe(Fields<Graphic>& fields)
{
    fields.Optional("color", &Graphic::color);
    fields.Optional("blocksPointer", &Graphic::blocksPointer);
}

Status Graphic::Validate() const
{
    if (!FindComponent<Rect>())
        return Fail("a graphic needs a Rect on its object");
    return {};
}

} // namespace engine::ui
