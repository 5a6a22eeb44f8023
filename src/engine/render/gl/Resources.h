#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/gl/Device.h"

#include <unordered_map>

namespace engine {
class Mesh;
class Texture;
} // namespace engine

namespace engine::gl {

/// Triangles of SurfaceVertex that are ready to draw.
class Geometry {
public:
    Geometry();

    void Fill(std::span<const SurfaceVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Use() const { glBindVertexArray(array); }

private:
    VertexArray array;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

/// The driver's copies of meshes and textures. Each is made when it is first drawn, follows its original's changes,
/// and is released after it.
class Resources {
public:
    /// The interface's pictures keep their full size whatever the texture quality.
    enum class Purpose { Surface, Interface };

    explicit Resources(const Capabilities& capabilities) : capabilities(capabilities) {}

    void Use(const Mesh& mesh);
    void Bind(Unit unit, const Texture& texture, Purpose purpose = Purpose::Surface);
    void ReleaseUnused();

private:
    struct Sampling {
        GLint shrinking = 0;
        GLint enlarging = 0;
        GLint wrap = 0;
        GLint finestLevel = 0;
        float anisotropy = 1;

        bool operator==(const Sampling&) const = default;
    };
    struct TextureCopy {
        TextureObject name;
        Sampling sampling;
    };
    template <class Copy>
    struct Entry {
        Lifetime original;
        int revision = -1;
        Copy copy;
    };

    Sampling samplingOf(const Texture& texture, Purpose purpose) const;

    const Capabilities& capabilities;
    std::unordered_map<const Mesh*, Entry<Geometry>> meshes;
    std::unordered_map<const Texture*, Entry<TextureCopy>> textures;
};

} // namespace engine::gl
