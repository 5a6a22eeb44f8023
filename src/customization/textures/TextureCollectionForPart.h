#pragma once

#include "customization/themes/PreviewableTexture.h"
#include "engine/scene/Component.h"

class TexturablePart;

/// A previewable texture as an asset, which collections can share.
class TextureCustomizationMeta : public engine::Asset, public PreviewableTexture {};

class TextureCustomizationMetaCollection : public engine::Asset, public ITextureCustomizationCollection {
public:
    using Metas = std::vector<std::shared_ptr<TextureCustomizationMeta>>;

    static void Describe(engine::Fields<TextureCustomizationMetaCollection>& fields);

    const Metas& TextureCustomizations() const { return textureCustomizations; }
    PreviewableTextures AvailalbleTextures() const override;
    /// 0 when no entry has it.
    int FindIndexOfTexture(const engine::Texture* texture) const;

private:
    Metas textureCustomizations;
};

/// Gives the texturable part beside it a list of its own, which no theme changes.
class TextureCollectionForPart : public engine::Component, public ITextureCustomizationCollection {
public:
    static void Describe(engine::Fields<TextureCollectionForPart>& fields);

    /// The part's own list, else its ride's theme, else null.
    static const ITextureCustomizationCollection* GetCollection(const TexturablePart& part);
    /// That collection's entries.
    static PreviewableTextures TexturesOf(const TexturablePart& part);
    static bool IsThemeBasedPart(const TexturablePart& part);
    /// 0 when there is no collection, or no entry has the texture.
    static int IndexOfTexture(const ITextureCustomizationCollection* collection, const engine::Texture* texture);
    static int IndexOfTexture(const TexturablePart& part, const engine::Texture* texture);

    PreviewableTextures AvailalbleTextures() const override { return textureCollection->AvailalbleTextures(); }

private:
    std::shared_ptr<TextureCustomizationMetaCollection> textureCollection;
};
