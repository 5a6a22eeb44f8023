#pragma once

#include "engine/math/Shapes.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <span>
#include <utility>

namespace engine::gl {

enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

GLuint Generate(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one OpenGL object. It must end while its context is current.
template <Kind kind>
class Object {
public:
    Object() : name(Generate(kind)) {}
    ~Object() { Delete(kind, name); }
    Object(Object&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Object& operator=(Object&& other) noexcept
    {
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name;
};

using Buffer = Object<Kind::Buffer>;
using TextureObject = Object<Kind::Texture>;
using Framebuffer = Object<Kind::Framebuffer>;
using Renderbuffer = Object<Kind::Renderbuffer>;
using VertexArray = Object<Kind::VertexArray>;

/// What the driver offers.
struct Capabilities {
    static Capabilities Query();

    /// Half floats, or 8-bit sRGB where the driver cannot draw into those.
    GLenum sceneFormat;
    float maxAnisotropy;
    int maxSamples;
    /// Draws on the processor, where pixels are shaded by other threads while this one sets up triangles.
    bool software;
};

/// Each sampler of the shaders has a texture unit of its own.
enum class Unit {
    Source,
    Glow,
    SceneDepth,
    MainMap,
    DetailMap,
    FaceMap,
    EmissionMap,
    SunShadowMap,
    SpotShadowMap,
    LightCells,
    Cookies,
    Probe,
    Noise,
    Count
};

void Bind(Unit unit, GLuint texture, GLenum type = GL_TEXTURE_2D);

/// Sets the filter and the wrapping of the bound texture.
void SetSampling(GLenum type, GLint shrinking, GLint enlarging, GLint wrap = GL_CLAMP_TO_EDGE);

/// Colours are multiplied by their alpha beforehand, so Over with an alpha of 0 adds light.
enum class Blend { Off, Over, Add, Multiply };
void SetBlend(Blend blend);

enum class Depth { Ignore, Test, TestAndWrite };
void SetDepth(Depth depth);

/// Replaces the whole content of a buffer, and leaves it bound.
template <class T>
void Upload(GLenum type, GLuint buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(type, buffer);
    glBufferData(type, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Feeds a shader input from the bound buffer: floats, or bytes that it reads as 0 to 1.
void SetAttribute(GLuint location, int components, std::size_t stride, std::size_t offset, GLenum type = GL_FLOAT);

struct Size {
    int width = 0;
    int height = 0;

    Size DividedBy(int divider) const;
    Vector2 Texel() const { return {1 / static_cast<float>(width), 1 / static_cast<float>(height)}; }
    bool operator==(const Size&) const = default;
};

/// Directs drawing to all of the window.
void UseWindow(Size window);
/// Narrows it to a rectangle of pixels, in a target that is `divider` times smaller than the one they belong to.
void SetViewport(const Rectangle& pixels, int divider = 1);
/// Switches the scissor test on.
void SetScissor(const Rectangle& pixels);

/// A texture to draw into: colour, or depth alone.
class Target {
public:
    /// Does nothing when it has this size and format already; otherwise its content is lost.
    void Reserve(Size newSize, GLenum newFormat);
    /// Directs drawing to all of it.
    void Use() const;

    Size GetSize() const { return size; }
    GLuint GetTexture() const { return texture; }
    GLuint GetFramebuffer() const { return framebuffer; }

private:
    TextureObject texture;
    Framebuffer framebuffer;
    Size size;
    GLenum format = GL_NONE;
};

} // namespace engine::gl
