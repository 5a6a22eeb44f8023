#pragma once

#include "engine/behaviour/Task.h"

/// The component on the object that a tree variable holds; null without either.
template <class T>
T* ComponentOn(const engine::ObjectVariable& variable)
{
    const engine::Object* object = variable.Get();
    return object ? object->FindComponent<T>() : nullptr;
}
