#pragma once

#include "customization/parts/MaterialHub.h"

/// As it starts, gives the texturable part beside it, and the renderers in an area, their own copy of the part's
/// material. It tells the ride's material hub of that and, while enabled, of each new texture.
class TexturablePartMaterialAllocator : public engine::Component {
public:
    static void Describe(engine::Fields<TexturablePartMaterialAllocator>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> searchArea;
};

/// Has the renderers below it show one quarter of a texturable part's picture, chosen by the instance number of the
/// nearest part above. Their material's tiling must be a quarter across.
class ExclusiveMaterialOffsetBySlotInstanceNum : public engine::Component {
public:
    static void Describe(engine::Fields<ExclusiveMaterialOffsetBySlotInstanceNum>& fields);

protected:
    void OnEnable() override;

private:
    void takeOwnCopy(const MaterialMessage::Substituted& message);
    void showQuarter(const MaterialMessage::SubstituteChanged& message);

    /// The material that it follows: the shared one, and later the ride's copy of that.
    std::shared_ptr<engine::Material> originalMaterial;

    std::shared_ptr<engine::Material> currentMaterial;
    /// Set once it is connected, which lasts while it is disabled.
    engine::Ref<MaterialHub> materialHub;
};
