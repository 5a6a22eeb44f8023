/*
 * Reads and sets the main texture directly on the held material, so everything that shares this
 * material changes with it; listeners hear of it once the texture is set.
 */
#include "customization/textures/TexturableObject.h"

void TexturableObject::Describe(engine::Fields<TexturableObject>& fields)
{
    fields.Required("material", &TexturableObject::material);
}

std::shared_ptr<engine::Texture> TexturableObject::CurrentTexture() const
{
    return material ? material->GetTexture("_MainTex") : nullptr;
}

void TexturableObject::ChooseTexture(std::shared_ptr<engine::Texture> texture)
{
    if (!material || texture == CurrentTexture())
        return;
    material->SetTexture("_MainTex", texture);
    OnTextureChanged.Raise(*this, texture.get());
}
