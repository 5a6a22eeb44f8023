/*
 * Manages the framebuffers behind the scene's picture. Reserve has to come first. A frame then
 * draws opaque surfaces after UseForOpaque, calls Resolve to bring samples into the plain
 * textures, and goes on with UseWithDepth or UseReadingDepth, which draw into those textures.
 */
#include "engine/render/gl/Canvas.h"

#include <algorithm>

namespace engine::gl {

void Canvas::Reserve(Size size, int samples, const Capabilities& capabilities)
{
    // Limited before the comparison, so that asking for more than the device offers does not
    // rebuild everything on every call.
    samples = std::min(samples, capabilities.maxSamples);
    if (size == GetSize() && samples == sampleCount)
        return;
    sampleCount = samples;
    color.Reserve(size, capabilities.sceneFormat);
    depth.Reserve(size, GL_DEPTH_COMPONENT24);
    glBindFramebuffer(GL_FRAMEBUFFER, both);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.GetTexture(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.GetTexture(), 0);
    if (samples < 2)
        return;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    attach(sampledColor, capabilities.sceneFormat, GL_COLOR_ATTACHMENT0);
    attach(sampledDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Canvas::UseForOpaque() const
{
    // OpenGL leaves it undefined to read a texture while drawing into it, so the depth must leave
    // its unit before it is attached for drawing.
    Bind(Unit::SceneDepth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, sampleCount < 2 ? both : sampled);
}

void Canvas::Resolve(const Rectangle& pixels) const
{
    if (sampleCount < 2)
        return;
    const int left = RoundToInt(pixels.x), bottom = RoundToInt(pixels.y);
    const int right = RoundToInt(pixels.Max().x), top = RoundToInt(pixels.Max().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, both);
    // OpenGL accepts depth in a blit only with GL_NEAREST, and multisampled sources only with
    // rectangles of equal size.
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void Canvas::UseWithDepth() const
{
    Bind(Unit::SceneDepth, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, both);
}

void Canvas::UseReadingDepth() const
{
    // The colour's own framebuffer is used in place of the shared one, which has the depth
    // attached.
    glBindFramebuffer(GL_FRAMEBUFFER, color.GetFramebuffer());
    Bind(Unit::SceneDepth, depth.GetTexture());
}

} // namespace engine::gl
