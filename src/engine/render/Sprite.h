#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture for the interface: a part of a texture, with a border that keeps its size when the rest is stretched.
///
/// In content: a texture's name, or `Sprite { texture = "art/panel", border = { left = 8, right = 8 } }`.
class Sprite : public Asset {
public:
    /// In the texture's pixels.
    struct Border {
        static void Describe(Fields<Border>& fields);

        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static void Describe(Fields<Sprite>& fields);
    static Result<std::shared_ptr<Sprite>> Open(std::string_view name);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    /// In pixels.
    Vector2 Size() const { return pixels().Size(); }
    /// Its part of the texture, 0 to 1.
    Rectangle Uv() const;

    std::shared_ptr<Texture> texture;
    /// In pixels from the texture's lower left corner; an empty one means all of it.
    Rectangle region;
    Border border;

private:
    Rectangle pixels() const;
};

} // namespace engine
