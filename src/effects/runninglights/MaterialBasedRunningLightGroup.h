#pragma once

#include "effects/runninglights/AbstractRunningLightGroup.h"

#include <set>

/// The material that all lamps of one channel and colour share.
struct MaterialBasedSerializationInfo {
    static void Describe(engine::Fields<MaterialBasedSerializationInfo>& fields);

    int color = 0;
    int channel = 0;
    std::shared_ptr<engine::Material> material;
};

class MaterialBasedRunningLightChannel : public IRunningLightChannel {
public:
    /// Touches the materials only when the value differs from the last.
    void SetEmission(float emission) override;

    engine::MaterialList materialLinks;

private:
    float lastEmission = -1;
};

struct MaterialBasedRunningLightGroupColor {
    std::set<std::shared_ptr<engine::Material>> materialLinks;
};

/// Switches and colours its lamps through one material for each pair of channel and colour, so that a step costs the
/// same for four bulbs and for four thousand. It knows the authored materials from its start on.
class MaterialBasedRunningLightGroup : public AbstractRunningLightGroup {
public:
    static void Describe(engine::Fields<MaterialBasedRunningLightGroup>& fields);

    using AbstractRunningLightGroup::AddRenderer;
    int ChannelCount() const override { return static_cast<int>(channelMaterials.size()); }
    int AvailableColorsCount() const override { return static_cast<int>(colorMaterials.size()); }
    void SetEmission(int channel, float emission) override;

protected:
    void OnStart() override;
    void AddRenderer(const RendererInformation& lamp) override;
    void SetColorProcessing(int colorIndex, engine::Color color) override;

private:
    /// A pair keeps its first material.
    void link(const MaterialBasedSerializationInfo& pair);

    std::vector<MaterialBasedSerializationInfo> serializationInfos;

    std::map<std::pair<int, int>, std::shared_ptr<engine::Material>> channelAndColorMaterials;
    std::map<int, MaterialBasedRunningLightGroupColor> colorMaterials;
    std::map<int, MaterialBasedRunningLightChannel> channelMaterials;
};
