#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/Rect.h"

namespace engine::ui {

/// Lays out the active rectangles below a root from scratch, so that nothing has to report a change: first all
/// widths, measured from the leaves up and granted from the root down, then all heights in the same way.
class LayoutTree {
public:
    void Arrange(Rect& root);

private:
    struct Node {
        Rect* rect = nullptr;
        const LayoutGroup* group = nullptr;
        const LayoutElement* element = nullptr;
        const ContentFitter* fitter = nullptr;
        std::size_t parent = 0;
        /// One past the last descendant.
        std::size_t end = 0;
        /// The parent's group places it.
        bool inGroup = false;
        Demand demand;
        Vector2 size;

        bool Fits(int axis) const { return fitter && fitter->Fits(axis); }
    };

    void gather(Rect& rect, std::size_t parent);
    void measure(std::size_t index, int axis);
    void sizeByItself(Node& node, int axis);
    void arrangeChildren(std::size_t index, int axis);
    void listItems(std::size_t index);

    /// Depth first.
    std::vector<Node> nodes;
    /// The children of the group at hand, and their nodes.
    std::vector<LayoutItem> items;
    std::vector<std::size_t> itemNodes;
};

/// The object's component of a class, unless that is disabled.
template <class T>
T* FindEnabled(const SceneItem& item)
{
    T* found = item.FindComponent<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

} // namespace engine::ui
