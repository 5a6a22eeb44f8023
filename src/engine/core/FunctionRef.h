#pragma once

#include <concepts>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A parameter that borrows a callable for the length of the call. It never allocates, and must not be stored.
template <class Return, class... Args>
class FunctionRef<Return(Args...)> {
public:
    template <std::invocable<Args...> Callable>
    FunctionRef(const Callable& callable)
        : target(&callable), thunk([](const void* target, Args... args) -> Return {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          })
    {
    }

    Return operator()(Args... args) const { return thunk(target, std::forward<Args>(args)...); }

private:
    const void* target;
    Return (*thunk)(const void*, Args...);
};

} // namespace engine
