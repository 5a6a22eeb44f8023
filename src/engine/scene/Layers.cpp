/*
 * Turns layer names and numbers into indices from 0 to 31, and sets of them into 32-bit masks.
 * Names come from the configuration; content that gives no valid layer is reported through the
 * Reader and falls back to layer 0.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace engine {
namespace {

// Has to match the width of LayerMask::bits, which is shifted by the index.
constexpr int LayerCount = 32;

struct LayerNames {
    using Map = std::map<std::string, int, std::less<>>;
    Map numbers = Use<Config>().Section<Map>("layers");
};

} // namespace

std::optional<Layer> Layer::Find(std::string_view name)
{
    const LayerNames::Map& numbers = Use<LayerNames>().numbers;
    const auto found = numbers.find(name);
    // A name configured with a number out of range counts as unknown.
    if (found == numbers.end() || found->second < 0 || found->second >= LayerCount)
        return std::nullopt;
    return Layer{found->second};
}

Layer Layer::Named(std::string_view name)
{
    const std::optional<Layer> layer = Find(name);
    if (!layer)
        Log::Error("config.lua has no layer named {}", name);
    return layer.value_or(Layer{});
}

void Layer::FromContent(const Value& value, Reader& reader)
{
    // An unknown name becomes -1, so that the range check below reports it just like a bad number.
    if (const std::string* name = value.AsText())
        index = Find(*name).value_or(Layer{-1}).index;
    else
        reader.Read(value, index);
    if (index < 0 || index >= LayerCount) {
        index = 0;
        reader.Expected("a layer", value);
    }
}

LayerMask LayerMask::Of(std::initializer_list<Layer> layers)
{
    LayerMask mask{0};
    for (const Layer layer : layers)
        mask = mask.With(layer);
    return mask;
}

void LayerMask::FromContent(const Value& value, Reader& reader)
{
    std::vector<Layer> layers;
    const bool inverted = reader.Optional(value, "except", layers);
    if (inverted)
        reader.Allow(value, {"except"});
    else
        reader.Read(value, layers);
    // The default mask holds all layers, so it is emptied first. `except` with layers 0 and 2
    // collects 5, which inverts to 0xFFFFFFFA.
    bits = 0;
    for (const Layer layer : layers)
        *this = With(layer);
    if (inverted)
        bits = ~bits;
}

} // namespace engine
