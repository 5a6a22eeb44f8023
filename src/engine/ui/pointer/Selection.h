#pragma once

#include "engine/scene/Object.h"

namespace engine::ui {

/// For components whose object a press selects.
class ISelectable {
public:
    virtual bool CanBeSelected() const = 0;
    virtual void OnSelectionChanged(bool /*selected*/) {}

protected:
    ~ISelectable() = default;
};

/// The control that has the focus: the one pressed last. A press anywhere else clears it. A service.
class Selection {
public:
    /// Null when nothing is selected, or the selected object is no longer active.
    Object* Current() const { return current && current->IsActive() ? current.Get() : nullptr; }
    void Select(Object* object);
    void Clear() { Select(nullptr); }

private:
    Ref<Object> current;
};

} // namespace engine::ui
