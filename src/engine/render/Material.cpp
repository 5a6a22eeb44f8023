/*
 * Keeps a material's properties in arrays indexed by their ids and mixes them into the tint that
 * the shader takes. The setters for colours, numbers and the shader mix it anew, as does a
 * completed `FromContent`, so reading it without a property block costs nothing. With a block,
 * `GetTint` runs the same `mix` with the block's values put first.
 */
#include "engine/render/Material.h"

#include "engine/core/Lists.h"

namespace engine {
namespace {

// In the order of the Shader enum: `FromContent` casts an index into this list to a Shader, and
// `ShaderName` goes the other way.
constexpr std::string_view ShaderNames[]{"Lit", "Emissive Color", "Unlit", "Sky"};

/// How much brighter a lit lamp is than white paint in the sun.
constexpr float LampBrightness = 4;

} // namespace

Material::Material()
{
    // The paint colours are multiplied together, so white leaves the others as they are. Emission
    // is added to the picture and must start black, while its gain and glow are factors and start
    // at 1.
    colors.fill(Color::White);
    SetColor("_EmissionColor", Color::Black);
    SetFloat("_EmissionGain", 1);
    SetFloat("_Glow", 1);
    SetFloat("_Smoothness", 0.5f);
    SetFloat("_Cutoff", 0.5f);
}

void Material::FromContent(const Value& value, Reader& reader)
{
    reader.Allow(value, {"name",         "shader",   "blend",      "doubleSided",  "vertexLit",
                         "order",        "color",    "emission",   "emissionGain", "glow",
                         "glowPower",    "metallic", "smoothness", "cutoff",       "softDistance",
                         "nightBlend",   "texture",  "tiling",     "offset",       "detail",
                         "detailTiling", "face",     "faceTiling", "emissionMap",  "sky"});
    if (std::string name; reader.Optional(value, "name", name))
        SetAssetName(std::move(name));
    if (std::string name; reader.Optional(value, "shader", name)) {
        const int index = IndexOf(ShaderNames, name);
        // Ends the reading here, so the fields below are not taken and the tint is not mixed.
        if (index < 0)
            return reader.Fail("unknown shader '{}': there are Lit, Emissive Color, Unlit and Sky", name);
        shader = static_cast<Shader>(index);
    }

    // These write straight into the arrays, past the setters, which would mix the tint once for
    // every value.
    const auto read = [&](std::string_view key, auto& into) { reader.Optional(value, key, into); };
    const auto readColor = [&](std::string_view key, ColorId id) { read(key, colors[id.index]); };
    const auto readFloat = [&](std::string_view key, FloatId id) { read(key, floats[id.index]); };
    const auto mapOf = [&](TextureId id) -> Map& { return maps[id.index]; };
    read("blend", blend);
    read("doubleSided", doubleSided);
    read("vertexLit", vertexLit);
    read("order", order);
    read("sky", sky);
    readColor("color", "_Color");
    readColor("emission", "_EmissionColor");
    readFloat("emissionGain", "_EmissionGain");
    readFloat("glow", "_Glow");
    readFloat("glowPower", "_GlowPower");
    readFloat("metallic", "_Metallic");
    readFloat("smoothness", "_Smoothness");
    readFloat("cutoff", "_Cutoff");
    readFloat("softDistance", "_SoftDistance");
    readFloat("nightBlend", "_Blend");
    read("texture", mapOf("_MainTex").texture);
    read("tiling", mapOf("_MainTex").tiling);
    read("offset", mapOf("_MainTex").offset);
    read("detail", mapOf("_DetailAlbedoMap").texture);
    read("detailTiling", mapOf("_DetailAlbedoMap").tiling);
    read("face", mapOf("_FaceTex").texture);
    read("faceTiling", mapOf("_FaceTex").tiling);
    read("emissionMap", mapOf("_EmissionMap").texture);
    // Brings the tint in line with all that was read above; without it `GetTint` would still give
    // the old look.
    tint = mix({});
}

std::shared_ptr<Material> Material::Copy() const
{
    auto copy = std::make_shared<Material>();
    // Comes from here because `CopyFrom` keeps the name of the material it is called on.
    copy->SetAssetName(AssetName());
    copy->CopyFrom(*this);
    return copy;
}

void Material::CopyFrom(const Material& other)
{
    // The assignment below replaces the name too, so it is set aside first. Textures stay shared
    // between the two, as the maps hold shared pointers.
    std::string name = AssetName();
    *this = other;
    SetAssetName(std::move(name));
}

void Material::SetColor(ColorId id, Color color)
{
    colors[id.index] = color;
    tint = mix({});
}

void Material::SetFloat(FloatId id, float value)
{
    floats[id.index] = value;
    tint = mix({});
}

void Material::SetShader(Shader newShader)
{
    shader = newShader;
    tint = mix({});
}

std::string_view Material::ShaderName() const
{
    return ShaderNames[static_cast<std::size_t>(shader)];
}

// An empty block gives the material's own look, since each value missing from the block falls back
// to the material's.
Tint Material::mix(const PropertyBlock& block) const
{
    const auto color = [&](ColorId id) { return block.GetColor(id).value_or(GetColor(id)); };
    const auto number = [&](FloatId id) { return block.GetFloat(id).value_or(GetFloat(id)); };

    // Alpha is the product of all four as well, and goes into the tint clamped but without the
    // change to linear light.
    const Color paint = color("_Color") * color("_EmisColor") * color("_TintColor") * color("_FaceColor");
    Vector3 base = LinearRgb(paint);
    // A lamp shines in its paint colour and ignores "_EmissionColor". With a linear base of 0.5, a
    // gain of 2, a glow of 1 and no glow power, it emits 0.5 * 4 * 2 = 4.
    const Vector3 light = shader == Shader::EmissiveColor ? base * LampBrightness : LinearRgb(color("_EmissionColor"));
    const Vector3 emission = light * (number("_EmissionGain") * number("_Glow")) + base * number("_GlowPower");
    // Must follow the emission, whose "_GlowPower" share is taken from the base before the glow
    // scales it.
    if (shader == Shader::Unlit)
        base *= number("_Glow");
    return {{base.x, base.y, base.z, Clamp01(paint.a)}, emission};
}

} // namespace engine
