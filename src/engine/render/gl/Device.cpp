#include "engine/render/gl/Device.h"

namespace engine::gl {

void Device::DrawGenerated(int vertexCount)
{
    glBindVertexArray(noVertices);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    ++statistics.drawCalls;
}

void Device::Copy(const Target& source, const Target& target, float radius, float weight)
{
    target.Use();
    Copy(source, target.GetSize(), radius, weight);
}

void Device::Copy(const Target& source, Size size, float radius, float weight, float threshold)
{
    const Program& program =
        programs.Use(Pass::Blur, If(radius > 0, Feature::Blur) | If(threshold > 0, Feature::Threshold));
    const Vector2 tap = source.GetSize().Texel() * radius;
    program.Set(Uniform::Taps, {tap.x, tap.y, size.Texel().x, size.Texel().y});
    program.Set(Uniform::Settings, {weight, threshold});
    Bind(Unit::Source, source.GetTexture());
    DrawGenerated();
}

void Device::Smooth(const Target& source, const Target& target)
{
    target.Use();
    const Program& program = programs.Use(Pass::Blur, Feature::Blur);
    const Vector2 texel = source.GetSize().Texel();
    program.Set(Uniform::Taps, {texel.x, texel.y, texel.x, texel.y});
    program.Set(Uniform::Settings, {1, 0, 0.5f});
    Bind(Unit::Source, source.GetTexture());
    DrawGenerated();
}

} // namespace engine::gl
