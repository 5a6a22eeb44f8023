/*
 * Works out where elements go and how much room they take together. Within a line or a segment an
 * element goes next to the one before; a full grid segment makes the next one start over beside
 * it. The previous position is read back from its transform, so the caller must apply each result
 * before asking for the next.
 */
#include "interface/console/LayoutStrategies.h"

namespace VLM::Controls3D {
namespace {

using engine::Vector2;

Vector2 PositionOf(const IElement3D& element)
{
    const engine::Vector3 position = element.transform().LocalPosition();
    return {position.x, position.y};
}

/// Where the element touches the one before it.
Vector2 Beside(const IElement3D& element, const IElement3D* previous, Vector2 direction)
{
    if (!previous)
        return {};
    // Positions are centres, so the step is half of both sizes: along -x, an element 4 wide after
    // one 2 wide at 0 goes to -3.
    return PositionOf(*previous) + Scale(direction, element.Size() + previous->Size()) / 2;
}

} // namespace

Vector2 OneDirectionLayoutStrategy::CalculatePosition(const IElement3D& element, const IElement3D* previous)
{
    return lastPos = Beside(element, previous, SpacingDirection());
}

Vector2 OneDirectionLayoutStrategy::CalculateWholeSize(const engine::Refs<IElement3D>& elements) const
{
    const int growing = vectorIndexOfGrowingDimension();
    Vector2 size;
    // Three elements 2 wide stand at 0, -2 and -4, which makes 4 + 2 = 6.
    size[growing] = std::abs(lastPos[growing]) + elements.back()->Size()[growing];
    for (const IElement3D* element : elements)
        size[otherIndex()] = std::max(size[otherIndex()], element->Size()[otherIndex()]);
    return size;
}

Vector2 GridLayoutStrategy::SpacingDirection() const
{
    return mode == Segmenting::Columns ? Vector2{-1, 0} : Vector2{0, -1};
}

Vector2 GridLayoutStrategy::CalculatePosition(const IElement3D& element, const IElement3D* previous)
{
    if (++_currentInSegmentCount <= max)
        return Beside(element, previous, SpacingDirection());

    // The first call never gets here, as max is at least 1, so there is a previous element. Rows
    // with a max of 2 and elements of 1 by 1 give (0, 0), (0, -1), (-1, 0), (-1, -1).
    _currentInSegmentCount = 1;
    const int across = mode == Segmenting::Rows ? 0 : 1;
    Vector2 position;
    position[across] = -previous->Size()[across] * static_cast<float>(++_segment);
    return position;
}

Vector2 GridLayoutStrategy::CalculateWholeSize(const engine::Refs<IElement3D>& elements) const
{
    Vector2 reach;
    for (const IElement3D* element : elements)
        for (const int axis : {0, 1})
            reach[axis] = std::max(reach[axis], std::abs(PositionOf(*element)[axis]));
    return reach + elements.front()->Size();
}

} // namespace VLM::Controls3D
