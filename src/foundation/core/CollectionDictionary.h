#pragma once

#include "engine/core/Assert.h"

#include <map>
#include <utility>
#include <vector>

/// A map from a key to a collection of values, which comes into being with the key's first value.
template <class TKey, class TValue, class TCollection = std::vector<TValue>>
class CollectionDictionary {
public:
    void Add(const TKey& key, TValue value)
    {
        const auto [entry, added] = lookup.try_emplace(key);
        if (added)
            keys.push_back(key);
        entry->second.insert(entry->second.end(), std::move(value));
    }

    bool ContainsKey(const TKey& key) const { return lookup.contains(key); }

    /// Tells whether the key was present.
    bool Remove(const TKey& key)
    {
        lookup.erase(key);
        return std::erase(keys, TKey(key)) > 0;
    }

    /// The key must be present.
    const TCollection& operator[](const TKey& key) const
    {
        const auto entry = lookup.find(key);
        engine::Assert(entry != lookup.end(), "the dictionary has no such key");
        return entry->second;
    }
    TCollection& operator[](const TKey& key) { return const_cast<TCollection&>(std::as_const(*this)[key]); }

    /// In the order in which they were first added.
    const std::vector<TKey>& Keys() const { return keys; }

private:
    std::map<TKey, TCollection> lookup;
    std::vector<TKey> keys;
};
