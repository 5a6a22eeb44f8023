#pragma once

#include "engine/core/Assert.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace engine {

/// Tells whether one Tracked thing still exists, without keeping it. The default is of something long gone.
class Lifetime {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    /// Differs between any two things that ever existed.
    std::uint64_t Key() const { return std::uint64_t{generation} << 32 | slot; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static std::uint32_t* generations;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of whatever a Ref points to, and of whatever owns a subscription, a routine or a tween.
/// Objects, components and assets are tracked; a plain class may be, too. A copy has a life of its own.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return lifetime; }

protected:
    /// Makes every Ref test false now, ahead of the destructor.
    void EndLifetime();

private:
    Lifetime lifetime;
};

/// A weak pointer that reads as null once its target is destroyed. `T` is a tracked class or an interface of one.
/// It converts to and from `T*`, and compares as that pointer does. Keep a Ref, never a pointer, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target)
    {
        if (!target)
            return;
        if constexpr (std::derived_from<T, Tracked>) {
            lifetime = target->GetLifetime();
        } else {
            const auto* tracked = dynamic_cast<const Tracked*>(target);
            Assert(tracked != nullptr, "the target of a Ref must derive from Tracked");
            lifetime = tracked->GetLifetime();
        }
    }
    Ref(T* target, Lifetime lifetime) : pointer(target), lifetime(lifetime) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : pointer(other.Get()),
                                                                                lifetime(other.GetLifetime())
    {
    }

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        Assert(lifetime.IsAlive(), "a Ref is empty or its target was destroyed");
        return pointer;
    }

    Lifetime GetLifetime() const { return lifetime; }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

template <class T>
using Refs = std::vector<Ref<T>>;

} // namespace engine
