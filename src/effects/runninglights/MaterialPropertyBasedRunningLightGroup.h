#pragma once

#include "effects/runninglights/AbstractRunningLightGroup.h"

/// The lamps of one channel and colour, and the values that they show.
struct MaterialPropertyBlockLink {
    /// Hands the block to the renderers that still exist.
    void Flush();

    engine::Refs<engine::Renderer> renderers;
    engine::PropertyBlock MaterialBlock;
};

struct MaterialPropertyBasedRunningLightChannel : IRunningLightChannel {
    void SetEmission(float emission) override;

    std::vector<MaterialPropertyBlockLink*> materialPropertyLinks;
};

struct MaterialPropertyBasedRunningLightGroupColor {
    std::vector<MaterialPropertyBlockLink*> materialPropertyLinks;
};

/// Leaves its lamps' materials alone and works through property blocks, at a cost for each renderer. It only knows
/// lamps that were added in code.
class MaterialPropertyBasedRunningLightGroup : public AbstractRunningLightGroup {
public:
    using AbstractRunningLightGroup::AddRenderer;
    int ChannelCount() const override { return static_cast<int>(channels.size()); }
    void SetEmission(int channel, float emission) override;

protected:
    void AddRenderer(const RendererInformation& lamp) override;
    void SetColorProcessing(int colorIndex, engine::Color color) override;

private:
    /// By channel and colour. The two maps below point into it.
    std::map<std::pair<int, int>, MaterialPropertyBlockLink> materialPropertyLinks;
    std::map<int, MaterialPropertyBasedRunningLightChannel> channels;
    std::map<int, MaterialPropertyBasedRunningLightGroupColor> colorGroups;
};
