#pragma once

#include "engine/render/gl/Objects.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine::gl {

/// The text of a file in shaders/, which the build embeds.
std::string_view ShaderSource(std::string_view file);

/// The binding points of the shaders' uniform blocks: ViewUniforms, and the table of local lights.
constexpr GLuint ViewBinding = 0;
constexpr GLuint LightsBinding = 1;

enum class Pass { Surface, Depth, Sky, Bulb, Beam, Occlusion, Reflection, Blur, Tonemap, Antialias, Flat };

/// Switches that select a variant of a shader. A software driver runs both sides of a branch, so whatever a draw does
/// not need is left out when the shader is compiled.
using Features = std::uint32_t;
namespace Feature {
enum : Features {
    MainMap = 1 << 0,
    DetailMap = 1 << 1,
    FaceMap = 1 << 2,
    EmissionMap = 1 << 3,
    Unlit = 1 << 4,
    Cutout = 1 << 5,
    Transparent = 1 << 6,
    Additive = 1 << 7,
    Soft = 1 << 8,
    Probe = 1 << 9,
    SunShadow = 1 << 10,
    Cascades = 1 << 11,
    LocalLights = 1 << 12,
    Cookies = 1 << 13,
    SpotShadows = 1 << 14,
    DepthOnly = 1 << 15,
    Night = 1 << 16,
    Blur = 1 << 17,
    Threshold = 1 << 18,
    Glow = 1 << 19,
    Search = 1 << 20,
    Brightness = 1 << 21,
    VertexLit = 1 << 22,
};
} // namespace Feature

constexpr Features If(bool condition, Features features)
{
    return condition ? features : 0;
}

enum class Uniform {
    Settings,
    Taps,
    Finish,
    MainPlacement,
    DetailPlacement,
    FacePlacement,
    LightProjection,
    CloudLight,
    CloudShade,
    BeamApex,
    BeamAxis,
    BeamSide,
    BeamColor,
    Air,
    Count
};

class Program {
public:
    /// A shader that the driver refuses is logged, and draws nothing.
    Program(Pass pass, Features features);

    void Use() const { glUseProgram(program); }
    GLint Location(Uniform uniform) const { return locations[static_cast<std::size_t>(uniform)]; }
    void Set(Uniform uniform, Vector4 value) const { glUniform4fv(Location(uniform), 1, &value.x); }

private:
    Object<Kind::Program> program;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> locations;
};

/// Compiles each variant when it is first used, unless it was built before.
class Programs {
public:
    const Program& Use(Pass pass, Features features = 0);
    /// Compiles a variant ahead of its first use, which would otherwise hold up a frame.
    void Build(Pass pass, Features features = 0);
    /// How many variants Use had to compile, over all time.
    int CompiledOnUse() const { return compiledOnUse; }

private:
    std::unordered_map<std::uint32_t, Program> programs;
    const Program* current = nullptr;
    int compiledOnUse = 0;
};

} // namespace engine::gl
