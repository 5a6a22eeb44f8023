#pragma once

#include "engine/math/Color.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Reader;
class Value;

/// Colours at positions, blended linearly and held beyond the ends. Without stops it is white everywhere.
/// In content: `{ {0, "#FF8000"}, {1, "#FF000000"} }`, or one colour as text.
class Gradient {
public:
    struct Stop {
        float position = 0;
        Color color;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Stop> stops);

    /// Stops may come in any order; two at one position make a sharp edge.
    void AddStop(float position, Color color);

    Color Evaluate(float position) const;

    void FromContent(const Value& value, Reader& reader);

private:
    std::vector<Stop> stops;
};

} // namespace engine
