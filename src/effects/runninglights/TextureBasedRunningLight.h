#pragma once

#include "customization/sign/ISignFaceLight.h"
#include "effects/runninglights/AbstractRunningLight.h"
#include "engine/render/Material.h"

/// Shows the lit channels as one of a set of pictures. A picture's name ends in "lauflicht" and its channels in
/// binary, channel 0 last: "art/lights/lauflicht0101". A combination without a picture leaves the last one showing.
class TextureBasedRunningLight : public AbstractRunningLight, public ISignFaceLight {
public:
    static void Describe(engine::Fields<TextureBasedRunningLight>& fields);
    engine::Status Validate() const override;

    const engine::MaterialList& TargetMaterials() const { return targetMaterials; }
    void SetTargetMaterials(engine::MaterialList materials) override { targetMaterials = std::move(materials); }

protected:
    void OnStart() override;
    void runningLightUpdate(float programTime) override;
    void stopRunningLight() override { setTexture(0); }

    /// `index` has a bit for each lit channel.
    virtual void setTexture(int index);
    void showFrame(int index, engine::MaterialSlots materials, engine::TextureId property);

private:
    int channelAmount = 4;
    std::vector<std::shared_ptr<engine::Texture>> channelFrames;
    engine::MaterialList targetMaterials;

    std::map<int, std::shared_ptr<engine::Texture>> slotsToTextureMapping;
    engine::Once missingFrame;
};

/// Plays on the face of the sign's letters, which is the first of its materials.
class SignTextRunningLight : public TextureBasedRunningLight {
protected:
    void setTexture(int index) override;
};
