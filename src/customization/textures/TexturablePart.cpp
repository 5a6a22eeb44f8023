/*
 * Lets a part change its picture through a TexturableObject that it adds on demand, and converts
 * between the picture shown and its position in a list. The list comes from
 * TextureCollectionForPart on both ways, so an index has a meaning only together with the list the
 * part has at that moment. TexturablesController draws on the same source.
 */
#include "customization/textures/TexturablePart.h"

#include "customization/textures/TextureCollectionForPart.h"
#include "engine/core/Lists.h"

void TexturablePart::Describe(engine::Fields<TexturablePart>& fields)
{
    fields.Inherit<AbstractPart>();
    fields.Required("material", &TexturablePart::material);
}

void TexturablePart::ChooseTexture(std::shared_ptr<engine::Texture> texture)
{
    texturable().ChooseTexture(std::move(texture));
}

int TexturablePart::ActivatedTextureIndex() const
{
    return TextureCollectionForPart::IndexOfTexture(*this, CurrentTexture().get());
}

void TexturablePart::SetActivatedTextureIndex(int index)
{
    // Fetched on each call, because a part without a list of its own gets another one when its
    // ride's theme changes.
    const PreviewableTextures textures = TextureCollectionForPart::TexturesOf(*this);
    if (engine::IsIndex(textures, index))
        ChooseTexture(textures[index]->Texture());
}

TexturableObject& TexturablePart::texturable() const
{
    if (!_texturableObj) {
        _texturableObj = GetObject().Add<TexturableObject>();
        _texturableObj->SetMaterial(material);
        // Listeners subscribe to the part, so a change on the TexturableObject has to be raised
        // again here to reach them.
        _texturableObj->OnTextureChanged.Subscribe(this,
                                                   [this](ITexturableObject& object, const engine::Texture* texture) {
                                                       OnTextureChanged.Raise(object, texture);
                                                   });
    }
    return *_texturableObj;
}

engine::Refs<TexturablePart>
TexturablesController::TexturablePartsForGroup(const CustomizableAssemblyGroup& group) const
{
    return group.PartsOfType<TexturablePart>();
}

PreviewableTextures TexturablesController::GetPossibleTexturesCustomizationsForPart(const TexturablePart& part) const
{
    return TextureCollectionForPart::TexturesOf(part);
}
