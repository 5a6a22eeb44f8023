#pragma once

#include "engine/scene/Transform.h"

namespace VLM::Controls3D {

/// Something that takes up room in the xy plane of its parent, around its own origin.
class IElement3D {
public:
    virtual ~IElement3D() = default;

    virtual engine::Transform& transform() const = 0;
    virtual engine::Vector2 Size() const = 0;
};

/// Places elements one after another. A strategy serves for one pass only.
class ILayoutStrategy {
public:
    virtual ~ILayoutStrategy() = default;

    virtual engine::Vector2 SpacingDirection() const = 0;
    /// `previous` has been placed already; it is null for the first.
    virtual engine::Vector2 CalculatePosition(const IElement3D& element, const IElement3D* previous) = 0;
    /// Once all, and at least one, are placed.
    virtual engine::Vector2 CalculateWholeSize(const engine::Refs<IElement3D>& elements) const = 0;
};

class OneDirectionLayoutStrategy : public ILayoutStrategy {
public:
    engine::Vector2 CalculatePosition(const IElement3D& element, const IElement3D* previous) override;
    engine::Vector2 CalculateWholeSize(const engine::Refs<IElement3D>& elements) const override;

protected:
    virtual int vectorIndexOfGrowingDimension() const = 0;

private:
    int otherIndex() const { return 1 - vectorIndexOfGrowingDimension(); }

    engine::Vector2 lastPos;
};

class HorizontalLayoutStrategy : public OneDirectionLayoutStrategy {
public:
    engine::Vector2 SpacingDirection() const override { return {-1, 0}; }

protected:
    int vectorIndexOfGrowingDimension() const override { return 0; }
};

class VerticalLayoutStrategy : public OneDirectionLayoutStrategy {
public:
    engine::Vector2 SpacingDirection() const override { return {0, -1}; }

protected:
    int vectorIndexOfGrowingDimension() const override { return 1; }
};

class GridLayoutStrategy : public ILayoutStrategy {
public:
    /// Rows stack along -y and go on towards -x; columns the other way round.
    enum class Segmenting { Rows, Columns };

    /// `max` elements to a segment, and at least one.
    GridLayoutStrategy(int max, Segmenting mode) : max(max < 1 ? 1 : max), mode(mode) {}

    engine::Vector2 SpacingDirection() const override;
    engine::Vector2 CalculatePosition(const IElement3D& element, const IElement3D* previous) override;
    engine::Vector2 CalculateWholeSize(const engine::Refs<IElement3D>& elements) const override;

private:
    int max;
    Segmenting mode;
    int _currentInSegmentCount = 0;
    int _segment = 0;
};

} // namespace VLM::Controls3D
