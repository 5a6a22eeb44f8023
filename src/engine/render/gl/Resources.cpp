/*
 * Keeps driver copies of meshes and textures, looked up by the address of the original. Each Use
 * or Bind first compares the asset's revision with the one stored in the entry, uploads again if
 * it differs, and leaves the copy bound for drawing. For textures the sampling is derived anew at
 * each Bind from the texture, its purpose and the quality settings, so a changed setting takes
 * effect without an upload. ReleaseUnused drops the entries whose originals have ended.
 */
#include "engine/render/gl/Resources.h"

#include "engine/core/Services.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

/// Notes that the entry is about to hold the asset as it is now; false when it did already.
bool refresh(auto& entry, const auto& asset)
{
    const auto revision = static_cast<int>(asset.Revision());
    // An original that has ended may have left its address to this one.
    if (entry.revision == revision && entry.original.IsAlive())
        return false;
    entry.original = asset.GetLifetime();
    entry.revision = revision;
    return true;
}

// Normals, uvs and colours are read at every index of the positions, so they must be at least as
// long.
std::vector<SurfaceVertex> interleave(const MeshData& data)
{
    std::vector<SurfaceVertex> vertices(data.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {data.positions[i], data.normals[i], data.uvs[i], Pixel::From(data.colors[i])};
    return vertices;
}

// Writes to the 2D texture that is bound at the moment, so Resources::Bind binds the copy before
// it uploads.
void uploadLevel(int level, const Image& image)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

/// The mip levels are made here rather than by the driver: a software driver takes far longer for each, and the
/// first frame of a scene uploads dozens of textures at once.
void upload(const Texture& texture)
{
    Image image = texture.GetImage();
    // Colour is multiplied by alpha before the halving, so that clear texels lend no colour to
    // their neighbours in smaller levels. Adding 127 rounds to the nearest: 255 at alpha 128 gives
    // 32767 / 255 = 128.
    for (Pixel& pixel : image.pixels) {
        const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
    uploadLevel(0, image);
    if (!texture.mipmaps)
        return;
    // Sampling with mip levels needs the chain complete down to 1 by 1: 64 by 16 takes six more
    // levels.
    for (int level = 1; image.width > 1 || image.height > 1; ++level) {
        image = image.Halved();
        uploadLevel(level, image);
    }
}

} // namespace

Geometry::Geometry()
{
    // The vertex array records the layout together with the buffer bound at that time, so this is
    // done once and Fill only replaces the contents.
    Use();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    SetAttribute(0, 3, sizeof(SurfaceVertex), offsetof(SurfaceVertex, position));
    SetAttribute(1, 3, sizeof(SurfaceVertex), offsetof(SurfaceVertex, normal));
    SetAttribute(2, 2, sizeof(SurfaceVertex), offsetof(SurfaceVertex, uv));
    SetAttribute(3, 4, sizeof(SurfaceVertex), offsetof(SurfaceVertex, color), GL_UNSIGNED_BYTE);
    // Locations 4 to 8 advance once an instance rather than once a vertex; their data is not set
    // here.
    for (GLuint location = 4; location <= 8; ++location)
        glVertexAttribDivisor(location, 1);
}

void Geometry::Fill(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage)
{
    // The index buffer's binding belongs to the vertex array in use, so without this call it would
    // attach to some other geometry.
    Use();
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, usage);
}

void Resources::Use(const Mesh& mesh)
{
    Entry<Geometry>& entry = meshes[&mesh];
    if (refresh(entry, mesh))
        entry.copy.Fill(interleave(mesh.Data()), mesh.Data().indices, GL_STATIC_DRAW);
    entry.copy.Use();
}

void Resources::Bind(Unit unit, const Texture& texture, Purpose purpose)
{
    Entry<TextureCopy>& entry = textures[&texture];
    gl::Bind(unit, entry.copy.name);
    const bool changed = refresh(entry, texture);
    if (changed)
        upload(texture);

    const Sampling sampling = samplingOf(texture, purpose);
    // A new entry holds zero filters, which match no real sampling, so its parameters are set the
    // first time. A texture bound for both purposes can switch them back and forth, as both share
    // one copy.
    if (std::exchange(entry.copy.sampling, sampling) == sampling && !changed)
        return;
    SetSampling(GL_TEXTURE_2D, sampling.shrinking, sampling.enlarging, sampling.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, sampling.finestLevel);
    if (capabilities.maxAnisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.anisotropy);
}

Resources::Sampling Resources::samplingOf(const Texture& texture, Purpose purpose) const
{
    const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    Sampling sampling{filter, filter,
                      texture.wrap == TextureWrap::Clamp || purpose == Purpose::Interface ? GL_CLAMP_TO_EDGE
                                                                                          : GL_REPEAT};
    if (!texture.mipmaps || texture.filter == TextureFilter::Point)
        return sampling;
    sampling.shrinking =
        texture.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    // The interface still shrinks through mip levels, but from the full size and without
    // anisotropy.
    if (purpose == Purpose::Interface)
        return sampling;

    // Sixteen texels stay in any case, so that a ramp of a few colours keeps them all.
    const QualitySettings& quality = engine::Use<QualitySettings>();
    // Counts the levels that can be dropped from the longer side: 256 / 32 = 8 has a bit width of
    // 4, and 256 halved four times is 16. Below 32 texels nothing is dropped.
    const auto spare =
        static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()) / 32)));
    sampling.finestLevel = std::clamp(quality.droppedMipLevels, 0, spare);
    if (quality.anisotropicFiltering == AnisotropicFiltering::Forced ||
        (quality.anisotropicFiltering == AnisotropicFiltering::PerTexture && texture.anisotropic))
        sampling.anisotropy = std::min(capabilities.maxAnisotropy, 8.0f);
    return sampling;
}

void Resources::ReleaseUnused()
{
    // Erasing an entry destroys the driver objects it owns, so the GL context must be current.
    const auto ended = [](const auto& entry) { return !entry.second.original.IsAlive(); };
    std::erase_if(meshes, ended);
    std::erase_if(textures, ended);
}

} // namespace engine::gl
