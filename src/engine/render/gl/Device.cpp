/*
 * Runs passes that need no vertex data, mostly copies from one target to another. Copy and Smooth
 * choose a shader variant, set its uniforms and leave the drawing to drawFrom. The Copy that takes
 * a size draws into whatever framebuffer is bound.
 */
#include "engine/render/gl/Device.h"

namespace engine::gl {

void Device::DrawGenerated(int vertexCount)
{
    // The vertices come from the shader, but a core profile still refuses to draw without a vertex
    // array.
    glBindVertexArray(noVertices);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    ++statistics.drawCalls;
}

void Device::Copy(const Target& source, const Target& target, float radius, float weight, const Target* plus)
{
    target.Use();
    Copy(source, target.GetSize(), radius, weight, 0, plus);
}

void Device::Copy(const Target& source, Size size, float radius, float weight, float threshold, const Target* plus)
{
    const Program& program = programs.Use(
        Pass::Blur, If(radius > 0, Feature::Blur) | If(threshold > 0, Feature::Threshold) | If(plus, Feature::Glow));
    // Turns a radius in source texels into texture coordinates; the other two numbers are the size
    // of a target texel.
    const Vector2 tap = source.GetSize().Texel() * radius;
    program.Set(Uniform::Taps, {tap.x, tap.y, size.Texel().x, size.Texel().y});
    program.Set(Uniform::Settings, {weight, threshold});
    drawFrom(source, plus);
}

void Device::Smooth(const Target& source, const Target& target, const Target* plus)
{
    target.Use();
    const Program& program = programs.Use(Pass::Blur, Feature::Blur | If(plus, Feature::Glow));
    const Vector2 texel = source.GetSize().Texel();
    program.Set(Uniform::Taps, {texel.x, texel.y, texel.x, texel.y});
    program.Set(Uniform::Settings, {1, 0, 0.5f});
    drawFrom(source, plus);
}

void Device::drawFrom(const Target& source, const Target* plus)
{
    Bind(Unit::Source, source.GetTexture());
    if (plus)
        Bind(Unit::Glow, plus->GetTexture());
    DrawGenerated();
    // Clears the unit again, so that the texture is not still bound there when something draws
    // into it.
    if (plus)
        Bind(Unit::Glow, 0);
}

} // namespace engine::gl
