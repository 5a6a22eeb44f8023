/*
 * Decides which list of pictures a part may choose from, and finds a picture's position in it. The
 * lookups that take a part all start at GetCollection or the same component check, while those
 * that take a collection can also search a list that the part no longer uses, such as a previous
 * theme.
 */
#include "customization/textures/TextureCollectionForPart.h"

#include "customization/information/CustomizableRideInformation.h"
#include "customization/textures/TexturablePart.h"
#include "engine/core/Lists.h"

using namespace engine;

void TextureCustomizationMetaCollection::Describe(Fields<TextureCustomizationMetaCollection>& fields)
{
    fields.Items("textureCustomizations", &TextureCustomizationMetaCollection::textureCustomizations);
}

PreviewableTextures TextureCustomizationMetaCollection::AvailalbleTextures() const
{
    PreviewableTextures textures;
    for (const auto& meta : textureCustomizations)
        textures.push_back(meta.get());
    return textures;
}

int TextureCustomizationMetaCollection::FindIndexOfTexture(const Texture* texture) const
{
    return TextureCollectionForPart::IndexOfTexture(this, texture);
}

void TextureCollectionForPart::Describe(Fields<TextureCollectionForPart>& fields)
{
    fields.Required("textureCollection", &TextureCollectionForPart::textureCollection);
}

const ITextureCustomizationCollection* TextureCollectionForPart::GetCollection(const TexturablePart& part)
{
    if (const auto* own = part.FindComponent<TextureCollectionForPart>())
        return own;
    const CustomizableRideInformation* information = CustomizableRideInformation::Of(part);
    // A ride can have its information and still no theme, so both steps can end in null; callers
    // treat that as an empty list.
    return information ? information->Theme().get() : nullptr;
}

PreviewableTextures TextureCollectionForPart::TexturesOf(const TexturablePart& part)
{
    const ITextureCustomizationCollection* collection = GetCollection(part);
    return collection ? collection->AvailalbleTextures() : PreviewableTextures{};
}

bool TextureCollectionForPart::IsThemeBasedPart(const TexturablePart& part)
{
    // Tests only for the missing list, so it is also true for a part on a ride without a theme.
    return !part.FindComponent<TextureCollectionForPart>();
}

int TextureCollectionForPart::IndexOfTexture(const ITextureCustomizationCollection* collection, const Texture* texture)
{
    const PreviewableTextures textures = collection ? collection->AvailalbleTextures() : PreviewableTextures{};
    // Compares pointers, not image content, and the first match wins. In a list of A, B and C, C
    // gives 2; an unlisted D gives 0, the same as A, so a result of 0 does not prove that the
    // picture is in the list.
    for (int i = 0; i < Count(textures); ++i)
        if (textures[i]->Texture().get() == texture)
            return i;
    return 0;
}

int TextureCollectionForPart::IndexOfTexture(const TexturablePart& part, const Texture* texture)
{
    return IndexOfTexture(GetCollection(part), texture);
}
