/*
 * Flattens the active rectangles into an array in which a parent precedes its descendants, then
 * settles one axis after the other. Walking the array backwards measures children before parents;
 * walking it forwards sizes parents before children. Each node knows where its descendants end, so
 * siblings are reached by jumping from end to end. The outcome is written to the given lengths and
 * corners of the rectangles, while the item lists are scratch space that is refilled for each
 * group.
 */
#include "engine/ui/layout/LayoutTree.h"

namespace engine::ui {

void LayoutTree::Arrange(Rect& root)
{
    nodes.clear();
    gather(root, 0);
    nodes[0].size = root.Size();

    for (const int axis : {0, 1}) {
        // Stops before the root, whose size is taken as it stands.
        for (std::size_t i = nodes.size() - 1; i > 0; --i)
            measure(i, axis);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Nodes in a group already got their size from the parent's arrangeChildren, earlier
            // in this loop.
            if (i > 0 && !nodes[i].inGroup)
                sizeByItself(nodes[i], axis);
            if (nodes[i].group)
                arrangeChildren(i, axis);
        }
    }
}

void LayoutTree::gather(Rect& rect, std::size_t parent)
{
    // An index rather than a reference, because the recursion below grows the vector and may move
    // its nodes.
    const std::size_t index = nodes.size();
    const auto [group, element, fitter] = FindEach<LayoutGroup, LayoutElement, ContentFitter>(rect);
    // Left out when disabled, as FindEnabled does.
    const auto enabled = [](const auto* found) { return found && found->IsEnabled() ? found : nullptr; };
    Node node{&rect, enabled(group), enabled(element), enabled(fitter), parent};
    node.inGroup = index > 0 && nodes[parent].group && !(node.element && node.element->IgnoresLayout());
    nodes.push_back(node);

    // A child that is inactive or has no Rect drops out with everything below it.
    for (const Transform* child : rect.GetTransform().Children())
        if (Rect* childRect = child->GetObject().IsActiveSelf() ? child->FindComponent<Rect>() : nullptr)
            gather(*childRect, index);
    nodes[index].end = nodes.size();
}

void LayoutTree::measure(std::size_t index, int axis)
{
    Node& node = nodes[index];
    const Rect& rect = *node.rect;
    const bool fitted = node.Fits(axis);
    // Nobody reads the demand of such a node: its anchors decide its size.
    if (!node.inGroup && !fitted)
        return;

    Demand demand;
    // A size set between coinciding anchors goes before the content, even for a group.
    if (!fitted && rect.anchorMin[axis] == rect.anchorMax[axis] && rect.size[axis] > 0) {
        demand = {.min = rect.size[axis], .preferred = rect.size[axis], .fixed = true};
    } else if (node.group) {
        listItems(index);
        demand = node.group->Measure(axis, node.size, items);
    } else if (IMeasurable* content = rect.FindComponent<IMeasurable>()) {
        demand = content->Measure(axis, node.size.x);
    } else {
        // So a viewport grows with its content for as long as there is room.
        for (std::size_t child = index + 1; child < node.end; child = nodes[child].end)
            if (nodes[child].Fits(axis))
                demand.preferred = std::max(demand.preferred, nodes[child].demand.preferred);
    }
    if (node.element)
        demand = node.element->Overrule(demand, axis);
    if (fitted) {
        // The limit comes after the element's wishes and so caps them too: 300 preferred under a
        // limit of 200 gives 200, as minimum as well.
        demand.preferred = demand.min = std::min(demand.preferred, node.fitter->Limit(axis));
        demand.fixed = true;
    }
    node.demand = demand;
}

void LayoutTree::sizeByItself(Node& node, int axis)
{
    const bool fitted = node.Fits(axis);
    // Clears what a group may have given in an earlier layout, so that the anchors count again.
    node.rect->givenCorner.reset();
    node.rect->givenLength[static_cast<std::size_t>(axis)] =
        fitted ? std::optional(node.demand.preferred) : std::nullopt;
    node.size[axis] = node.rect->AreaIn(nodes[node.parent].size).Size()[axis];
}

void LayoutTree::arrangeChildren(std::size_t index, int axis)
{
    const Node& node = nodes[index];
    // Listed anew, since measuring other groups has overwritten the lists.
    listItems(index);
    node.group->Arrange(axis, node.size, items);

    for (std::size_t i = 0; i < items.size(); ++i) {
        Node& child = nodes[itemNodes[i]];
        const LayoutItem& item = items[i];
        child.size[axis] = item.length;
        child.rect->givenLength[static_cast<std::size_t>(axis)] = item.length;
        // The width pass creates the corner and the height pass fills in its y, so the axes cannot
        // swap. Items run from the top, corners from the bottom: start 10 and length 30 in a
        // height of 200 give y = 160.
        if (axis == 0)
            child.rect->givenCorner = Vector2{item.start, 0};
        else
            child.rect->givenCorner->y = node.size.y - item.start - item.length;
    }
}

// Keeps both lists in step: the item at i belongs to the node at itemNodes[i].
void LayoutTree::listItems(std::size_t index)
{
    items.clear();
    itemNodes.clear();
    for (std::size_t child = index + 1; child < nodes[index].end; child = nodes[child].end) {
        if (nodes[child].inGroup) {
            items.push_back({nodes[child].demand});
            itemNodes.push_back(child);
        }
    }
}

} // namespace engine::ui
