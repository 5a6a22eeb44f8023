/*
 * Turns the demands of a group's children into the group's own demand, and the room it was granted
 * into a start and a length for each child. Measure and Arrange deal with padding and reversal,
 * then hand the inner room to the line or grid behind the virtual methods. Each call handles one
 * axis and keeps nothing in the group, as results go into the items. Widths must be arranged
 * before heights are measured, because the rows of a grid follow from its width.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

namespace engine::ui {

// Only a table of exactly four is read side by side. Everything else is read as a pair: {8, 4}
// gives 8 left and right, 4 at top and bottom.
void Padding::FromContent(const Value& value, Reader& reader)
{
    if (value.AsTable() && value.AsTable()->items.size() == 4) {
        std::array<float, 4> sides{};
        reader.Read(value, sides);
        *this = {sides[0], sides[1], sides[2], sides[3]};
    } else {
        Vector2 both;
        reader.Read(value, both);
        *this = {both.x, both.y, both.x, both.y};
    }
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Optional("padding", &LayoutGroup::padding);
    fields.Optional("spacing", &LayoutGroup::spacing);
    fields.Optional("align", &LayoutGroup::align);
    fields.Optional("reversed", &LayoutGroup::reversed);
}

Demand LayoutGroup::Measure(int axis, Vector2 size, std::span<const LayoutItem> items) const
{
    const Demand inside = measureInside(axis, size - paddingSize(), items);
    // Only lengths are passed on: flexible children do not make the group itself flexible in its
    // parent.
    return {inside.min + paddingSize()[axis], inside.preferred + paddingSize()[axis]};
}

void LayoutGroup::Arrange(int axis, Vector2 size, std::span<LayoutItem> items) const
{
    // The items are turned round for placing and back again afterwards, since the caller matches
    // them to its nodes by index.
    if (reversed)
        std::ranges::reverse(items);
    arrangeInside(axis, size - paddingSize(), items);
    if (reversed)
        std::ranges::reverse(items);
    for (LayoutItem& item : items)
        item.start += axis == 0 ? padding.left : padding.top;
}

float LayoutGroup::alignedStart(int axis, float slack) const
{
    // Starts run from the top but FractionOf counts from the bottom, hence the 1 minus. With a
    // slack of 40, Top starts at 0, Center at 20 and Bottom at 40.
    return slack * (axis == 0 ? FractionOf(align).x : 1 - FractionOf(align).y);
}

void LineLayout::Describe(Fields<LineLayout>& fields)
{
    fields.Inherit<LayoutGroup>();
    fields.Optional("stretch", &LineLayout::stretch);
}

Demand LineLayout::measureInside(int axis, Vector2, std::span<const LayoutItem> items) const
{
    Demand total;
    // Across the line the children do not add up, so the largest one decides.
    if (axis != lineAxis()) {
        for (const LayoutItem& item : items)
            total = {std::max(total.min, item.demand.min), std::max(total.preferred, item.demand.preferred)};
        return total;
    }
    total.min = total.preferred = gapsBetween(items.size());
    for (const LayoutItem& item : items) {
        total.min += item.demand.min;
        total.preferred += item.demand.preferred;
        total.flexible += item.demand.flexible;
    }
    return total;
}

void LineLayout::arrangeInside(int axis, Vector2 room, std::span<LayoutItem> items) const
{
    const float length = room[axis];
    if (axis != lineAxis()) {
        for (LayoutItem& item : items) {
            const bool fills = item.demand.flexible > 0 || (stretch && !item.demand.fixed);
            // A minimum larger than the room wins: 50 in a room of 30 leaves a slack of -20, and a
            // centred child starts at -10.
            item.length = Clamp(length, item.demand.min, fills ? Infinity : item.demand.preferred);
            item.start = alignedStart(axis, length - item.length);
        }
        return;
    }

    const Demand total = measureInside(axis, room, items);
    // With a total minimum of 100 and 200 preferred, a length of 150 puts each child halfway
    // between its own two lengths.
    const float granted = InverseLerp(total.min, total.preferred, length);
    const float surplus = std::max(0.0f, length - total.preferred);
    // Flexible children use up the whole surplus, so alignment matters only without them. A
    // surplus of 60 over shares of 1 and 2 adds 20 and 40.
    float next = total.flexible > 0 ? 0 : alignedStart(axis, surplus);
    for (LayoutItem& item : items) {
        item.start = next;
        item.length = Lerp(item.demand.min, item.demand.preferred, granted);
        if (total.flexible > 0)
            item.length += surplus * item.demand.flexible / total.flexible;
        next += item.length + Spacing();
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields)
{
    fields.Inherit<LayoutGroup>();
    fields.Optional("cellSize", &GridLayout::cellSize);
    fields.Optional("columns", &GridLayout::columns);
}

Status GridLayout::Validate() const
{
    // Without a number of columns, columnsIn divides by the cell width plus the spacing.
    if (columns <= 0 && cellSize.x <= 0)
        return Fail("a grid needs a number of columns or a cell width");
    return {};
}

Demand GridLayout::measureInside(int axis, Vector2 room, std::span<const LayoutItem> items) const
{
    // The columns still depend on the width here, so it asks for one cell at least and for all in
    // one row at best: five cells of 100 with a spacing of 10 give 100 and 540.
    if (axis == 0 && columns <= 0)
        return {cellSize.x, lengthOf(std::max<std::size_t>(items.size(), 1), cellSize.x)};
    const std::size_t across = columnsIn(room.x);
    // Rows are rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make none.
    const float length = lengthOf(axis == 0 ? across : (items.size() + across - 1) / across, cellSize[axis]);
    return {length, length};
}

void GridLayout::arrangeInside(int axis, Vector2 room, std::span<LayoutItem> items) const
{
    const std::size_t across = columnsIn(room.x);
    const std::size_t cells = axis == 0 ? across : (items.size() + across - 1) / across;
    const bool sharesWidth = axis == 0 && cellSize.x <= 0;
    // A shared width of 320 with 3 columns and a spacing of 10 gives cells of (320 - 20) / 3 =
    // 100.
    const float cell = sharesWidth ? (room.x - gapsBetween(across)) / static_cast<float>(across) : cellSize[axis];
    const float first = alignedStart(axis, std::max(0.0f, room[axis] - lengthOf(cells, cell)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].start = first + static_cast<float>(axis == 0 ? i % across : i / across) * (cell + Spacing());
        items[i].length = cell;
    }
}

std::size_t GridLayout::columnsIn(float width) const
{
    constexpr float Tolerance = 0.01f;
    // The last cell has no gap after it, so one spacing is added to the width: 320 holds 330 / 110
    // = 3 cells of 100 spaced by 10. The tolerance keeps a rounding error from costing a column
    // that just fits.
    const int count = columns > 0 ? columns : FloorToInt((width + Spacing() + Tolerance) / (cellSize.x + Spacing()));
    // At least one, as the callers divide by it.
    return static_cast<std::size_t>(std::max(count, 1));
}

float GridLayout::lengthOf(std::size_t cells, float cellLength) const
{
    return static_cast<float>(cells) * cellLength + gapsBetween(cells);
}

} // namespace engine::ui
