#pragma once

#include "engine/scene/Component.h"
#include "interface/console/LayoutStrategies.h"

namespace VLM::Controls3D {

/// Gives its object a size, and has the nearest group lay out again whenever it comes or goes.
class Element3D : public engine::Component, public IElement3D {
public:
    static void Describe(engine::Fields<Element3D>& fields);

    engine::Transform& transform() const override { return GetTransform(); }
    engine::Vector2 Size() const override { return size; }

protected:
    void OnEnable() override { requestLayout(); }
    void OnDisable() override { requestLayout(); }

private:
    void requestLayout() const;

    engine::Vector2 size;
};

/// Lines up the elements among its direct children, the first at its origin. It is an element itself, so groups nest.
class Element3DLayoutGroup : public engine::Component, public IElement3D {
public:
    enum class Mode { Horizontal, Vertical, Grid };

    static void Describe(engine::Fields<Element3DLayoutGroup>& fields);

    engine::Transform& transform() const override { return GetTransform(); }
    /// As of the last pass.
    engine::Vector2 Size() const override { return size; }

    /// The groups above follow.
    void Layout();

    /// After each pass that found an element.
    engine::Event<> LayoutChanged;

protected:
    void OnChildrenChanged() override { Layout(); }

private:
    std::unique_ptr<ILayoutStrategy> makeStrategy() const;

    int gridLimit = 1;
    GridLayoutStrategy::Segmenting gridSegmenting = GridLayoutStrategy::Segmenting::Rows;
    Mode mode = Mode::Horizontal;
    float spacing = 0;

    engine::Vector2 size;
};

} // namespace VLM::Controls3D
