/*
 * Wraps the creation, deletion and state changes of OpenGL objects that the passes share. Most
 * helpers act on whatever is bound at the time, so Bind comes before SetSampling, and a buffer
 * must be bound before SetAttribute. Target combines them into a texture with its own framebuffer,
 * rebuilt only when its size or format changes.
 */
#include "engine/render/gl/Objects.h"

#include <algorithm>
#include <string_view>

namespace engine::gl {

GLuint Generate(Kind kind)
{
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// OpenGL ignores the name 0 here, which a moved-from Object relies on when it ends.
void Delete(Kind kind, GLuint name)
{
    switch (kind) {
    case Kind::Buffer: return glDeleteBuffers(1, &name);
    case Kind::Texture: return glDeleteTextures(1, &name);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
    case Kind::Program: return glDeleteProgram(name);
    }
}

// Needs a current context: without one glGetString returns null, from which no string_view can be
// made.
Capabilities Capabilities::Query()
{
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool halfFloats =
        epoxy_has_gl_extension("GL_EXT_color_buffer_float") || epoxy_has_gl_extension("GL_EXT_color_buffer_half_float");

    Capabilities found{.sceneFormat = halfFloats ? GLenum{GL_RGBA16F} : GLenum{GL_SRGB8_ALPHA8},
                       .maxAnisotropy = 1,
                       .maxSamples = 0,
                       .software = driver.starts_with("llvmpipe") || driver.starts_with("softpipe")};
    // The driver lists sample counts from the highest down, so asking for one value yields the
    // maximum.
    glGetInternalformativ(GL_RENDERBUFFER, found.sceneFormat, GL_SAMPLES, 1, &found.maxSamples);
    // In software it would cost a third of the frame.
    if (!found.software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &found.maxAnisotropy);
    return found;
}

// Leaves the unit active, so texture calls that follow act on this texture.
void Bind(Unit unit, GLuint texture, GLenum type)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(type, texture);
}

void SetSampling(GLenum type, GLint shrinking, GLint enlarging, GLint wrap)
{
    glTexParameteri(type, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(type, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(type, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(type, GL_TEXTURE_WRAP_T, wrap);
}

void SetBlend(Blend blend)
{
    switch (blend) {
    case Blend::Off: return glDisable(GL_BLEND);
    case Blend::Over: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Add: glBlendFunc(GL_ONE, GL_ONE); break;
    case Blend::Multiply: glBlendFunc(GL_ZERO, GL_SRC_COLOR); break;
    }
    glEnable(GL_BLEND);
}

void SetDepth(Depth depth)
{
    if (depth == Depth::Ignore)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    // The mask governs glClear as well: depth can only be cleared under TestAndWrite.
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetAttribute(GLuint location, int components, std::size_t stride, std::size_t offset, GLenum type)
{
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 arrives as 1.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Size Size::DividedBy(int divider) const
{
    // Rounds up, so that an odd last pixel is still covered: 1921 halved is 961. At least 1, as a
    // texture cannot have a side of 0.
    return {std::max(1, (width + divider - 1) / divider), std::max(1, (height + divider - 1) / divider)};
}

void UseWindow(Size window)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.width, window.height);
}

void SetViewport(const Rectangle& pixels, int divider)
{
    // Rounds up as Size::DividedBy does, so a full view of 1081 pixels fills a half-size target of
    // 541.
    const auto shrunk = [&](float value) { return CeilToInt(value / static_cast<float>(divider)); };
    glViewport(shrunk(pixels.x), shrunk(pixels.y), shrunk(pixels.width), shrunk(pixels.height));
}

void SetScissor(const Rectangle& pixels)
{
    const int left = RoundToInt(pixels.x);
    const int bottom = RoundToInt(pixels.y);
    glEnable(GL_SCISSOR_TEST);
    // Rounds the edges, not the width, so neighbouring rectangles meet without gap or overlap: one
    // from 0.4 to 1.6 covers pixels 0 and 1, and the next starts at 2. An empty rectangle may come
    // out negative, which glScissor rejects.
    glScissor(left, bottom, std::max(RoundToInt(pixels.Max().x) - left, 0),
              std::max(RoundToInt(pixels.Max().y) - bottom, 0));
}

void Target::Reserve(Size newSize, GLenum newFormat)
{
    if (newSize == size && newFormat == format)
        return;
    size = newSize;
    format = newFormat;

    const bool shadowMap = format == GL_DEPTH_COMPONENT16;
    const bool sceneDepth = format == GL_DEPTH_COMPONENT24;
    // Storage from glTexStorage2D cannot be resized, so a new texture is made. The assignment
    // swaps names, and the temporary deletes the old one.
    texture = {};
    Bind(Unit::Source, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.width, size.height);
    // A mean of two scene depths would lie where no surface is. A shadow map can be linear,
    // because it is the results of its comparisons that are blended.
    const GLint filter = sceneDepth ? GL_NEAREST : GL_LINEAR;
    SetSampling(GL_TEXTURE_2D, filter, filter);
    if (shadowMap)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Keeps the texture from being read through this unit while it is drawn into.
    Bind(Unit::Source, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Has to be repeated for each new texture. The framebuffer stays bound but the viewport is
    // unchanged, so call Use before drawing.
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadowMap || sceneDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, texture, 0);
}

void Target::Use() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.width, size.height);
}

} // namespace engine::gl
