#pragma once

#include <optional>

namespace engine {

/// A value worked out from its owner's state and kept for the next reading. A copy of the owner starts without it,
/// since the copy's state (its transform, to begin with) is not the original's.
template <class T>
class Remembered {
public:
    Remembered() = default;
    Remembered(const Remembered&) {}
    Remembered& operator=(const Remembered&)
    {
        value.reset();
        return *this;
    }

    std::optional<T> value;
};

} // namespace engine
