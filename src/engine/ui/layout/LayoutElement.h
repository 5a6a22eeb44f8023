#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// What a rectangle asks for along one axis.
struct Demand {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
    /// The preferred length was named outright, so a layout does not stretch it across.
    bool fixed = false;
};

/// Something that a rectangle shows and that has a size of its own, such as a text.
class IMeasurable {
public:
    /// Axis 0 is the width. Widths are settled before heights, so for axis 1 `width` is the rectangle's own.
    virtual Demand Measure(int axis, float width) = 0;

protected:
    ~IMeasurable() = default;
};

/// Overrules what its object asks of a layout. A negative length leaves that to the rectangle's size or its content.
class LayoutElement : public Component {
public:
    static void Describe(Fields<LayoutElement>& fields);

    void SetMinWidth(float value) { minWidth = value; }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value) { minHeight = value; }
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }
    /// The parent's layout passes over the object, whose anchors then apply.
    bool IgnoresLayout() const { return ignoreLayout; }

    Demand Overrule(Demand demand, int axis) const;

private:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    bool ignoreLayout = false;
};

/// Makes its rectangle as wide or as high as its content prefers, growing away from the pivot.
class ContentFitter : public Component {
public:
    static void Describe(Fields<ContentFitter>& fields);

    bool Fits(int axis) const { return axis == 0 ? width : height; }
    float Limit(int axis) const { return limit[axis] > 0 ? limit[axis] : Infinity; }

private:
    bool width = false;
    bool height = false;
    /// The largest size; 0 for none.
    Vector2 limit;
};

} // namespace engine::ui
