#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutElement.h"

#include <span>

namespace engine::ui {

/// In content one number, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    void FromContent(const Value& value, Reader& reader);
};

/// One child along one axis. `start` runs as one reads: from the left, or from the top.
struct LayoutItem {
    Demand demand;
    float start = 0;
    float length = 0;
};

/// Places and sizes the active children of its object, in their order.
class LayoutGroup : public Component {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    float Spacing() const { return spacing; }
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { padding = value; }

    /// `size` is the group's own; it is known for the axes that have been arranged.
    Demand Measure(int axis, Vector2 size, std::span<const LayoutItem> items) const;
    void Arrange(int axis, Vector2 size, std::span<LayoutItem> items) const;

protected:
    /// The same without the padding.
    virtual Demand measureInside(int axis, Vector2 room, std::span<const LayoutItem> items) const = 0;
    virtual void arrangeInside(int axis, Vector2 room, std::span<LayoutItem> items) const = 0;

    /// Where something begins that leaves `slack` unused.
    float alignedStart(int axis, float slack) const;
    float gapsBetween(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

private:
    Vector2 paddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }

    Padding padding;
    float spacing = 0;
    Alignment align = Alignment::TopLeft;
    /// The last child stands first.
    bool reversed = false;
};

/// Children get their preferred lengths. Flexible ones share what is left over; when room is short, all give way
/// towards their minimum.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

protected:
    virtual int lineAxis() const = 0;

private:
    Demand measureInside(int axis, Vector2 room, std::span<const LayoutItem> items) const override;
    void arrangeInside(int axis, Vector2 room, std::span<LayoutItem> items) const override;

    /// Children without a fixed size fill the line's breadth.
    bool stretch = true;
};

class RowLayout : public LineLayout {
    int lineAxis() const override { return 0; }
};

class ColumnLayout : public LineLayout {
    int lineAxis() const override { return 1; }
};

/// Equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);
    Status Validate() const override;

private:
    Demand measureInside(int axis, Vector2 room, std::span<const LayoutItem> items) const override;
    void arrangeInside(int axis, Vector2 room, std::span<LayoutItem> items) const override;
    std::size_t columnsIn(float width) const;
    /// Of so many cells in a line.
    float lengthOf(std::size_t cells, float cellLength) const;

    /// With a width of 0 the columns share the group's width.
    Vector2 cellSize{100, 100};
    /// 0 for as many as fit.
    int columns = 0;
};

} // namespace engine::ui
