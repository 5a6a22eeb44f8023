#pragma once

#include "engine/core/Assert.h"
#include "engine/core/System.h"

#include <concepts>
#include <memory>
#include <vector>

namespace engine {

/// Holds what exists once in a world: its systems, the devices that were handed in, and state that would otherwise
/// be static. It knows none of them by name. They end in the reverse of the order in which they began, so a service
/// may rely on those that its constructor used. One set of services exists at a time.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services& Current()
    {
        Assert(current != nullptr, "there is no world");
        return *current;
    }

    template <class T>
    T* Find() const
    {
        return Slot<T> < slots.size() ? static_cast<T*>(slots[Slot<T>]) : nullptr;
    }

    /// Hands in the one `T`, before its first use: `Provide<FileSystem>(std::make_shared<DiskFileSystem>())`.
    template <class T>
    T& Provide(std::shared_ptr<T> service)
    {
        T* plain = service.get();
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>)
            system = plain;
        add(Slot<T>, std::move(service), system);
        return *plain;
    }

    /// Runs one step of every System.
    void Run(void (System::*step)());

private:
    struct Entry {
        std::shared_ptr<void> service;
        System* system;
        std::size_t slot;
    };

    static std::size_t nextSlot();
    template <class T>
    static inline const std::size_t Slot = nextSlot();

    void add(std::size_t slot, std::shared_ptr<void> service, System* system);

    static Services* current;

    std::vector<void*> slots;
    std::vector<Entry> entries;
};

/// The world's one `T`, made at its first use unless it was handed in. The look-up is an array access.
template <class T>
T& Use()
{
    Services& services = Services::Current();
    if (T* service = services.Find<T>()) [[likely]]
        return *service;
    if constexpr (std::is_default_constructible_v<T>)
        return services.Provide(std::make_shared<T>());
    else
        Panic("this service must be handed to the world before it is used");
}

/// The world's `T` if there is one by now, else null.
template <class T>
T* FindService()
{
    return Services::Current().Find<T>();
}

} // namespace engine
