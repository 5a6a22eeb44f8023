#pragma once

#include "engine/render/Sprite.h"

/// A picture for a ride, with what the pickers show of it.
class IPreviewableTexture {
public:
    virtual ~IPreviewableTexture() = default;

    virtual const std::shared_ptr<engine::Sprite>& Preview() const = 0;
    virtual const std::shared_ptr<engine::Texture>& Texture() const = 0;
};

/// The entries last as long as their collection.
using PreviewableTextures = std::vector<const IPreviewableTexture*>;

/// The pictures that a part may show. Presets store a position in the list, so only append to one.
class ITextureCustomizationCollection {
public:
    virtual ~ITextureCustomizationCollection() = default;

    virtual PreviewableTextures AvailalbleTextures() const = 0;
};

class PreviewableTexture : public IPreviewableTexture {
public:
    static void Describe(engine::Fields<PreviewableTexture>& fields)
    {
        fields.Optional("preview", &PreviewableTexture::preview);
        fields.Required("texture", &PreviewableTexture::texture);
    }

    /// The whole texture, unless a preview was authored.
    const std::shared_ptr<engine::Sprite>& Preview() const override
    {
        if (!preview && texture)
            preview = std::make_shared<engine::Sprite>(texture);
        return preview;
    }
    const std::shared_ptr<engine::Texture>& Texture() const override { return texture; }

private:
    mutable std::shared_ptr<engine::Sprite> preview;
    std::shared_ptr<engine::Texture> texture;
};
