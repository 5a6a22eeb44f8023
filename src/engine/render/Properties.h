#pragma once

#include "engine/math/Color.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// Names one property of a material. It is made from the name itself, `SetColor("_Color", red)`, and an unknown name
/// does not compile. docs/rendering.md says what each does.
template <const auto& Names>
struct PropertyId {
    static constexpr std::size_t Count = std::size(Names);

    consteval PropertyId(const char* name)
    {
        while (Names[index] != name)
            ++index;
    }
    bool operator==(const PropertyId&) const = default;

    std::size_t index = 0;
};

inline constexpr std::string_view ColorProperties[]{"_Color", "_EmissionColor", "_EmisColor", "_TintColor",
                                                    "_FaceColor"};
inline constexpr std::string_view FloatProperties[]{"_EmissionGain", "_Glow",   "_GlowPower",    "_Metallic",
                                                    "_Smoothness",   "_Cutoff", "_SoftDistance", "_Blend"};
inline constexpr std::string_view TextureProperties[]{"_MainTex", "_DetailAlbedoMap", "_FaceTex", "_EmissionMap"};

using ColorId = PropertyId<ColorProperties>;
using FloatId = PropertyId<FloatProperties>;
using TextureId = PropertyId<TextureProperties>;

/// Values that one renderer uses in place of its materials' own, without leaving their batch: all colours, and
/// "_EmissionGain", "_Glow" and "_GlowPower".
class PropertyBlock {
public:
    std::optional<Color> GetColor(ColorId id) const { return colors[id.index]; }
    void SetColor(ColorId id, Color color) { colors[id.index] = color; }
    std::optional<float> GetFloat(FloatId id) const { return floats[id.index]; }
    void SetFloat(FloatId id, float value) { floats[id.index] = value; }

private:
    std::array<std::optional<Color>, ColorId::Count> colors;
    std::array<std::optional<float>, FloatId::Count> floats;
};

} // namespace engine
