#pragma once

#include "customization/parts/CustomizableAssemblyGroup.h"
#include "customization/parts/PartProperties.h"
#include "customization/textures/TexturableObject.h"
#include "customization/themes/PreviewableTexture.h"

class ITexturablePartData : public virtual IAbstractPartData {
public:
    virtual int ActivatedTextureIndex() const = 0;
    virtual void SetActivatedTextureIndex(int index) = 0;

    static constexpr auto Properties()
    {
        return PartProperties(&ITexturablePartData::ActivatedTextureIndex,
                              &ITexturablePartData::SetActivatedTextureIndex);
    }
};

/// A surface that shows one picture of a list: that of a TextureCollectionForPart beside it, or else the decorations
/// of its ride's theme.
class TexturablePart : public AbstractPart, public ITexturableObject, public ITexturablePartData {
public:
    static void Describe(engine::Fields<TexturablePart>& fields);

    std::shared_ptr<engine::Material> Material() const override { return texturable().Material(); }
    void SetMaterial(std::shared_ptr<engine::Material> value) override { texturable().SetMaterial(std::move(value)); }
    std::shared_ptr<engine::Texture> CurrentTexture() const override { return texturable().CurrentTexture(); }
    void ChooseTexture(std::shared_ptr<engine::Texture> texture) override;

    /// 0 for a picture that the list lacks.
    int ActivatedTextureIndex() const override;
    /// An index outside the list is ignored.
    void SetActivatedTextureIndex(int index) override;

private:
    /// Added beside the part at its first use.
    TexturableObject& texturable() const;

    std::shared_ptr<engine::Material> material;
    mutable engine::Ref<TexturableObject> _texturableObj;
};

class TexturablePartData : public AbstractPartData, public ITexturablePartData {
public:
    int ActivatedTextureIndex() const override { return activatedTextureIndex; }
    void SetActivatedTextureIndex(int index) override { activatedTextureIndex = index; }

private:
    int activatedTextureIndex = 0;
};

/// Tells the customize tab which surfaces a group has, and what each may show.
class ITexturablesController {
public:
    virtual ~ITexturablesController() = default;

    virtual engine::Refs<TexturablePart> TexturablePartsForGroup(const CustomizableAssemblyGroup& group) const = 0;
    virtual PreviewableTextures GetPossibleTexturesCustomizationsForPart(const TexturablePart& part) const = 0;
};

class TexturablesController : public engine::Component, public ITexturablesController {
public:
    engine::Refs<TexturablePart> TexturablePartsForGroup(const CustomizableAssemblyGroup& group) const override;
    PreviewableTextures GetPossibleTexturesCustomizationsForPart(const TexturablePart& part) const override;
};
