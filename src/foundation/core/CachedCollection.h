#pragma once

#include "engine/core/Services.h"

#include <functional>
#include <map>
#include <vector>

/// The result of a costly search, kept until it is refreshed.
template <class T>
class CachedCollection {
public:
    using Search = std::vector<T> (*)();

    explicit CachedCollection(std::function<std::vector<T>()> refresh) : refresh(std::move(refresh)) { Refresh(); }

    /// The world's one collection for this function, made on first use.
    static CachedCollection& Cache(Search refresh)
    {
        return engine::Use<Caches>().bySearch.try_emplace(refresh, refresh).first->second;
    }

    const std::vector<T>& Data() const { return data; }
    void Refresh() { data = refresh(); }

private:
    struct Caches {
        std::map<Search, CachedCollection> bySearch;
    };

    std::function<std::vector<T>()> refresh;
    std::vector<T> data;
};
