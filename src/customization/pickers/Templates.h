#pragma once

#include "engine/scene/Component.h"

/// An active copy of a template, as the parent's last child. Gives the copy of the component that it was given.
template <class T>
T& Stamp(const T& original, engine::Transform& parent)
{
    engine::Object& copy = engine::Instantiate(original, &parent);
    copy.SetActive(true);
    return *copy.FindComponent<T>();
}

/// The first such component on or below a control, on an object of that name if one is given. It is for what the
/// game's own templates are documented to hold, and asserts that they do.
template <class T>
T& Inside(const engine::SceneItem& control, std::string_view name = {})
{
    for (T* candidate : control.FindAllInChildren<T>(engine::Include::Inactive))
        if (name.empty() || candidate->Name() == name)
            return *candidate;
    engine::Panic(fmt::format("the template {} lacks a component {}", control.Path(), name).c_str());
}
