/*
 * Builds shader programs from embedded text and keeps one for each pair of pass and features. A
 * program's source is a preamble of defines, then shared code, then the stage's own file, so
 * features are settled at compile time. The constructor also fixes which texture unit each sampler
 * reads and looks up the uniform locations once. Programs remembers which program is in use, so
 * that choosing the same one again costs no driver call; this holds only while programs are
 * switched through it.
 */
#include "engine/render/gl/Programs.h"

#include "engine/core/Log.h"
#include "engine/render/LightGrid.h"

#include <string>

namespace engine::gl {
namespace {

struct Stages {
    const char* vertex;
    const char* fragment;
};

// These four tables follow the order of Pass, Feature, Unit and Uniform.
constexpr Stages PassFiles[]{
    {"surface.vert", "surface.frag"},   {"surface.vert", "depth.frag"}, {"screen.vert", "sky.frag"},
    {"bulb.vert", "bulb.frag"},         {"beam.vert", "beam.frag"},     {"screen.vert", "occlusion.frag"},
    {"screen.vert", "reflection.frag"}, {"screen.vert", "blur.frag"},   {"screen.vert", "tonemap.frag"},
    {"screen.vert", "antialias.frag"},  {"flat.vert", "flat.frag"}};

// The position in this table is the bit number of the feature: 1 << 5 is Cutout and defines
// CUTOUT. A new feature needs its name at the same place.
constexpr const char* FeatureNames[]{
    "MAIN_MAP", "DETAIL_MAP", "FACE_MAP",   "EMISSION_MAP", "UNLIT",        "CUTOUT",     "TRANSPARENT",  "ADDITIVE",
    "SOFT",     "PROBE",      "SUN_SHADOW", "CASCADES",     "LOCAL_LIGHTS", "COOKIES",    "SPOT_SHADOWS", "DEPTH_ONLY",
    "NIGHT",    "BLUR",       "THRESHOLD",  "GLOW",         "SEARCH",       "BRIGHTNESS", "VERTEX_LIT"};

constexpr const char* SamplerNames[]{"source",  "glow",        "sceneDepth",   "mainMap",       "detailMap",
                                     "faceMap", "emissionMap", "sunShadowMap", "spotShadowMap", "lightCells",
                                     "cookies", "probe",       "noise"};
static_assert(std::size(SamplerNames) == static_cast<std::size_t>(Unit::Count));

constexpr const char* UniformNames[]{
    "settings",   "taps",       "finish",   "mainPlacement", "detailPlacement", "facePlacement", "lightProjection",
    "cloudLight", "cloudShade", "beamApex", "beamAxis",      "beamSide",        "beamColor",     "air"};
static_assert(std::size(UniformNames) == static_cast<std::size_t>(Uniform::Count));

std::string preamble(Features features)
{
    // The version has to be the very first line of a GLSL ES 3.00 source, so everything else is
    // appended after it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    for (std::size_t bit = 0; bit < std::size(FeatureNames); ++bit) {
        if (features >> bit & 1)
            text += fmt::format("#define {}\n", FeatureNames[bit]);
    }
    // The shape of the lamps' grid, as the lighting reads it.
    text += fmt::format("#define GRID_CELLS {}\n#define GRID_LAYERS {}\n", LightGrid::CellsPerSide, LightGrid::Layers);
    return text.append(ShaderSource("common.glsl"));
}

void attach(GLuint program, GLenum stage, std::string text, const char* file)
{
    // Restarting the line count makes the driver's messages give lines of the file itself, not of
    // the joined text. The directive must begin its own line, so the shared text before it has to
    // end in a line break.
    text.append("#line 1\n").append(ShaderSource(file));
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> report{};
        glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
        Log::Error("the shader {} does not compile: {}", file, report.data());
    }
    glAttachShader(program, shader);
    // A shader that is still attached is only marked here, and goes when its program does.
    glDeleteShader(shader);
}

} // namespace

Program::Program(Pass pass, Features features)
{
    const Stages& files = PassFiles[static_cast<std::size_t>(pass)];
    const std::string plain = preamble(features);
    // The lighting code joins just the stage that computes light: the vertex stage with VertexLit,
    // otherwise the fragment stage. For unlit surfaces and other passes both stages get the plain
    // preamble.
    const bool isLit = pass == Pass::Surface && !(features & Feature::Unlit);
    const std::string lit = isLit ? std::string(plain).append(ShaderSource("lighting.glsl")) : plain;
    const bool vertexLit = features & Feature::VertexLit;
    attach(program, GL_VERTEX_SHADER, vertexLit ? lit : plain, files.vertex);
    attach(program, GL_FRAGMENT_SHADER, vertexLit ? plain : lit, files.fragment);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> report{};
        glGetProgramInfoLog(program, report.size(), nullptr, report.data());
        Log::Error("the shader {} does not link: {}", files.fragment, report.data());
    }

    // Blocks start at binding 0 after linking, which is ViewBinding, so Lights has to be moved. A
    // variant that uses no lights has no such block.
    if (const GLuint lights = glGetUniformBlockIndex(program, "Lights"); lights != GL_INVALID_INDEX)
        glUniformBlockBinding(program, lights, LightsBinding);
    // glUniform1i writes to the program in use, so this comes before the samplers are set. A name
    // that the variant lacks has location -1, which the driver ignores, here and later in Set.
    Use();
    for (std::size_t unit = 0; unit < std::size(SamplerNames); ++unit)
        glUniform1i(glGetUniformLocation(program, SamplerNames[unit]), static_cast<GLint>(unit));
    for (std::size_t uniform = 0; uniform < locations.size(); ++uniform)
        locations[uniform] = glGetUniformLocation(program, UniformNames[uniform]);
}

// Forgetting the current program makes the next Use call glUseProgram; otherwise it could skip the
// call while the newly built program is still active.
void Programs::Build(Pass pass, Features features)
{
    // A new program is in use after it is made.
    if (programs.try_emplace(static_cast<std::uint32_t>(pass) << 24 | features, pass, features).second)
        current = nullptr;
}

const Program& Programs::Use(Pass pass, Features features)
{
    // The pass sits above the 23 feature bits: Depth with Cutout gives 0x01000020. Feature bits
    // from 24 up would run into the pass.
    const std::uint32_t key = static_cast<std::uint32_t>(pass) << 24 | features;
    const auto [entry, compiled] = programs.try_emplace(key, pass, features);
    compiledOnUse += compiled ? 1 : 0;
    // The map keeps its elements in place when it grows, so this reference and `current` stay
    // valid as more variants are added.
    const Program& program = entry->second;
    if (std::exchange(current, &program) != &program)
        program.Use();
    return program;
}

} // namespace engine::gl
