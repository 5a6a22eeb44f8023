/*
 * Separates the choice of a texture from the component that carries it out, so callers can work
 * with the interface and listen to its event.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Something whose material's main texture is chosen.
class ITexturableObject {
public:
    virtual ~ITexturableObject() = default;

    virtual std::shared_ptr<engine::Material> Material() const = 0;
    virtual void SetMaterial(std::shared_ptr<engine::Material> material) = 0;
    virtual std::shared_ptr<engine::Texture> CurrentTexture() const = 0;
    // Choosing the texture that is already set does nothing in TexturableObject, and neither does
    // choosing one while it has no material.
    virtual void ChooseTexture(std::shared_ptr<engine::Texture> texture) = 0;

    /// Raised only when the texture really changes.
    engine::Event<ITexturableObject&, const engine::Texture*> OnTextureChanged;
};

class TexturableObject : public engine::Component, public ITexturableObject {
public:
    static void Describe(engine::Fields<TexturableObject>& fields);

    std::shared_ptr<engine::Material> Material() const override { return material; }
    // Raises no event, even if the new material carries another texture; a caller that swaps
    // materials has to tell others itself.
    void SetMaterial(std::shared_ptr<engine::Material> value) override { material = std::move(value); }
    std::shared_ptr<engine::Texture> CurrentTexture() const override;
    void ChooseTexture(std::shared_ptr<engine::Texture> texture) override;

private:
    std::shared_ptr<engine::Material> material;
};
