#pragma once

#include "engine/render/Daylight.h"
#include "engine/render/Properties.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shader {
    /// Paint, canvas and metal.
    Lit,
    /// A lamp: lit like paint, and shining in its own colour times "_EmissionGain".
    EmissiveColor,
    Unlit,
    /// For Environment::sky.
    Sky,
};

enum class BlendMode { Opaque, Cutout, Transparent, Additive };

/// A material's colours, worked out for the shader, in linear light.
struct Tint {
    Vector4 color;
    Vector3 emission;
};

/// How a surface looks. Materials are shared: a change shows on every renderer that has this one.
/// docs/rendering.md lists the properties, and their fields in content.
class Material : public Asset {
public:
    struct Map {
        std::shared_ptr<Texture> texture;
        Vector2 tiling{1, 1};
        Vector2 offset;
    };

    /// White paint of middling gloss.
    Material();
    void FromContent(const Value& value, Reader& reader);

    /// A material of its own with the same look and name.
    std::shared_ptr<Material> Copy() const;
    /// Takes over the other's shader and all its properties.
    void CopyFrom(const Material& other);

    Color GetColor(ColorId id) const { return colors[id.index]; }
    void SetColor(ColorId id, Color color);
    float GetFloat(FloatId id) const { return floats[id.index]; }
    void SetFloat(FloatId id, float value);
    const Map& GetMap(TextureId id) const { return maps[id.index]; }
    const std::shared_ptr<Texture>& GetTexture(TextureId id) const { return maps[id.index].texture; }
    void SetTexture(TextureId id, std::shared_ptr<Texture> texture) { maps[id.index].texture = std::move(texture); }
    void SetTextureOffset(TextureId id, Vector2 offset) { maps[id.index].offset = offset; }

    Shader GetShader() const { return shader; }
    void SetShader(Shader newShader);
    /// "Lit", "Emissive Color", "Unlit" or "Sky", as in content.
    std::string_view ShaderName() const;

    bool IsBlended() const { return blend == BlendMode::Transparent || blend == BlendMode::Additive; }
    /// With the block's values, if there is one, in place of its own.
    Tint GetTint(const PropertyBlock* block = nullptr) const { return block ? mix(*block) : tint; }

    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    /// Takes its light at the vertices only, without highlights or reflections: far cheaper for layers of cloud.
    bool vertexLit = false;
    /// Blended surfaces with a higher order are drawn over the others, whatever their distance.
    int order = 0;
    SkyColors sky;

private:
    Tint mix(const PropertyBlock& block) const;

    Shader shader = Shader::Lit;
    std::array<Color, ColorId::Count> colors;
    std::array<float, FloatId::Count> floats{};
    std::array<Map, TextureId::Count> maps;
    Tint tint;
};

/// One for each slot; a slot may be empty.
using MaterialList = std::vector<std::shared_ptr<Material>>;
using MaterialSlots = std::span<const std::shared_ptr<Material>>;

} // namespace engine
