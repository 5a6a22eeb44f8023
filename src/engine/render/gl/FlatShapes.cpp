/*
 * Draws a list of 2D triangles over what the window already shows. The constructor records the
 * vertex layout once; each Draw then replaces the content of both buffers and issues one indexed
 * call per batch, because texture and clip rectangle may differ between batches.
 */
#include "engine/render/gl/FlatShapes.h"

namespace engine::gl {

FlatShapes::FlatShapes(Device& device, Resources& resources) : device(device), resources(resources)
{
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 2, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(1, 2, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(2, 4, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void FlatShapes::Draw(const DrawList& list, Size window)
{
    if (list.Batches().empty())
        return;
    UseWindow(window);
    SetBlend(Blend::Over);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array);
    Upload(GL_ARRAY_BUFFER, vertices, list.Vertices());
    // Needs the vertex array bound, as that is what remembers the index buffer.
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, list.Indices());

    for (const DrawList::Batch& batch : list.Batches()) {
        // Clip space is 2 units wide, so in a window of 800 pixels one pixel is 0.0025 units.
        device.programs.Use(Pass::Flat, If(batch.texture, Feature::MainMap))
            .Set(Uniform::Settings, {2 * window.Texel().x, 2 * window.Texel().y});
        if (batch.texture)
            resources.Bind(Unit::Source, *batch.texture, Resources::Purpose::Interface);
        SetScissor(batch.clip.Intersection(DrawList::Unclipped));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++device.statistics.drawCalls;
    }
    // Left on, it would clip later draws and clears too.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine::gl
