#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// The position of the first equal element, or -1. Finds a pointer in a list of Refs, too.
template <class List, class T>
int IndexOf(const List& list, const T& wanted)
{
    const auto found = std::find(std::begin(list), std::end(list), wanted);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class T>
bool Contains(const List& list, const T& wanted)
{
    return IndexOf(list, wanted) >= 0;
}

/// Removes the first equal element, and tells whether there was one.
template <class Element, class T>
bool RemoveFirst(std::vector<Element>& list, const T& wanted)
{
    const int index = IndexOf(list, wanted);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
bool IsIndex(const List& list, int index)
{
    return index >= 0 && index < Count(list);
}

/// Sorts by ascending key. The sort is stable and reads each key once, so a key may be random.
template <class Element, class KeyOf>
void SortBy(std::vector<Element>& list, KeyOf keyOf)
{
    std::vector<std::pair<std::decay_t<std::invoke_result_t<KeyOf&, Element&>>, std::size_t>> keys;
    for (Element& element : list)
        keys.emplace_back(keyOf(element), keys.size());
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Element> sorted;
    for (const auto& key : keys)
        sorted.push_back(std::move(list[key.second]));
    list = std::move(sorted);
}

} // namespace engine
