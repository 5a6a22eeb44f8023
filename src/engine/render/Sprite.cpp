/*
 * Describes a sprite's fields to the content system, opens one straight from a texture's name, and
 * turns its region into pixels or texture coordinates. An empty region stands for the whole
 * texture in both.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Assets.h"

namespace engine {

void Sprite::Border::Describe(Fields<Border>& fields)
{
    fields.Optional("left", &Border::left);
    fields.Optional("bottom", &Border::bottom);
    fields.Optional("right", &Border::right);
    fields.Optional("top", &Border::top);
}

void Sprite::Describe(Fields<Sprite>& fields)
{
    fields.Required("texture", &Sprite::texture);
    fields.Optional("region", &Sprite::region);
    fields.Optional("border", &Sprite::border);
}

Result<std::shared_ptr<Sprite>> Sprite::Open(std::string_view name)
{
    const Result<std::shared_ptr<Texture>> texture = Use<Assets>().Load<Texture>(name);
    if (!texture)
        return texture.GetError();
    return std::make_shared<Sprite>(*texture);
}

Rectangle Sprite::pixels() const
{
    // Without a texture the region is all there is to go by, even when it is empty.
    if (!region.IsEmpty() || !texture)
        return region;
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Rectangle Sprite::Uv() const
{
    if (region.IsEmpty() || !texture)
        return {0, 0, 1, 1};
    // A region from 64 to 128 in a texture 256 wide becomes 0.25 to 0.5.
    const Vector2 texel{1 / static_cast<float>(texture->Width()), 1 / static_cast<float>(texture->Height())};
    return Rectangle::Between(Scale(region.Min(), texel), Scale(region.Max(), texel));
}

} // namespace engine
