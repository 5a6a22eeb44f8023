#pragma once

#include "engine/core/Ref.h"

#include <ranges>

namespace engine {

/// A view of the targets that still exist: `for (Seat& seat : Living(seats))`. The list must not change meanwhile.
template <class T>
auto Living(const Refs<T>& list)
{
    return list | std::views::filter([](const Ref<T>& item) { return item.Get() != nullptr; }) |
           std::views::transform([](const Ref<T>& item) -> T& { return *item; });
}

} // namespace engine
