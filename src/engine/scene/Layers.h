#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

class Reader;
class Value;

/// One of 32 groups by which cameras, lights and casts choose objects. Content gives its number, or a name from
/// the `layers` section of the configuration.
struct Layer {
    int index = 0;

    static std::optional<Layer> Find(std::string_view name);
    /// An unknown name is logged, and gives layer 0.
    static Layer Named(std::string_view name);

    void FromContent(const Value& value, Reader& reader);
    bool operator==(const Layer&) const = default;
};

/// A set of layers; by default all. In content: `{ "Ride", "People" }` or `{ except = { "People" } }`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<Layer> layers);

    constexpr bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }

    void FromContent(const Value& value, Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
