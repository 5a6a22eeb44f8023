/*
 * Places the active elements among a group's direct children with the strategy for its mode,
 * measures the whole, and then has the enclosing group do the same. An Element3D starts a pass
 * when it is enabled or disabled, and a group starts one when its children change. The size has to
 * be set before the outer group runs, since that group reads it through Size().
 */
#include "interface/console/Element3DLayoutGroup.h"

namespace VLM::Controls3D {

void Element3D::Describe(engine::Fields<Element3D>& fields)
{
    fields.Optional("size", &Element3D::size);
}

void Element3D::requestLayout() const
{
    if (Element3DLayoutGroup* group = FindInParents<Element3DLayoutGroup>())
        group->Layout();
}

void Element3DLayoutGroup::Describe(engine::Fields<Element3DLayoutGroup>& fields)
{
    fields.Optional("gridLimit", &Element3DLayoutGroup::gridLimit);
    fields.Optional("gridSegmenting", &Element3DLayoutGroup::gridSegmenting);
    fields.Optional("mode", &Element3DLayoutGroup::mode);
    fields.Optional("spacing", &Element3DLayoutGroup::spacing);
}

void Element3DLayoutGroup::Layout()
{
    engine::Refs<IElement3D> elems;
    for (const engine::Transform* child : GetTransform().Children()) {
        child->ForEachComponent<engine::Component>([&](engine::Component& component) {
            // Disabled elements are left out, so they leave no gap in the row.
            if (auto* element = component.As<IElement3D>(); element && component.IsActiveAndEnabled())
                elems.emplace_back(element);
        });
    }
    size = {};
    if (elems.empty())
        return;

    const std::unique_ptr<ILayoutStrategy> strategy = makeStrategy();
    const IElement3D* previous = nullptr;
    for (const IElement3D* element : elems) {
        engine::Vector2 position = strategy->CalculatePosition(*element, previous);
        // The exchange returns the element before this one. For the first that is null, so it gets
        // no spacing.
        if (std::exchange(previous, element))
            position += strategy->SpacingDirection() * spacing;
        element->transform().SetLocalPosition({position.x, position.y, 0});
    }
    size = strategy->CalculateWholeSize(elems);

    // The search starts at the parent to keep this group itself out of it.
    if (const engine::Transform* parent = GetTransform().Parent())
        if (Element3DLayoutGroup* outer = parent->FindInParents<Element3DLayoutGroup>())
            outer->Layout();
    // Raised after the outer groups have run, so listeners find this group already moved to its
    // new place.
    LayoutChanged.Raise();
}

std::unique_ptr<ILayoutStrategy> Element3DLayoutGroup::makeStrategy() const
{
    if (mode == Mode::Horizontal)
        return std::make_unique<HorizontalLayoutStrategy>();
    if (mode == Mode::Vertical)
        return std::make_unique<VerticalLayoutStrategy>();
    return std::make_unique<GridLayoutStrategy>(gridLimit, gridSegmenting);
}

} // namespace VLM::Controls3D
