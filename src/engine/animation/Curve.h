#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Reader;
class Value;

/// What a curve does beyond its first or last key.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A smooth function through keys: `Curve{{0, 1}, {90, 0}}`. Without keys it is 0 everywhere.
/// In content: `{ {0, 1}, {90, 0}, postWrap = "Loop" }`, where a key's third number is its slope; or one number.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Value per unit of time. Without one the curve passes smoothly and never overshoots the neighbouring keys.
        std::optional<float> slope = {};

        bool operator==(const Key&) const = default;
    };

    CurveWrap preWrap = CurveWrap::Clamp;
    CurveWrap postWrap = CurveWrap::Clamp;

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keys may come in any order; one at the time of another replaces it.
    void AddKey(float time, float value, std::optional<float> slope = {});

    /// In order of time.
    std::span<const Key> Keys() const { return keys; }
    /// The time of the last key, or 0.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    float Evaluate(float time) const;

    void FromContent(const Value& value, Reader& reader);
    bool operator==(const Curve&) const = default;

private:
    float wrapped(float time) const;
    float slopeAt(std::size_t index) const;

    std::vector<Key> keys;
};

} // namespace engine
