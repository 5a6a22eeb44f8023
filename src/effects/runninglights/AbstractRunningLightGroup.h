#pragma once

#include "customization/parts/AbstractColorablePart.h"
#include "engine/render/Renderer.h"

/// The lamps of one running light. Each has a channel, from 1, and one of the group's colours, from 0.
class IRunningLightGroup {
public:
    virtual ~IRunningLightGroup() = default;

    virtual int ChannelCount() const = 0;
    /// For lamps that are made in code; a null renderer is ignored. `dummyMaterial` is the look that they get.
    virtual void AddRenderer(int channelNum, int colorIndex, engine::Renderer* r,
                             std::shared_ptr<engine::Material> dummyMaterial) = 0;
    /// 1 is lit, 0 dark. An unknown channel is ignored.
    virtual void SetEmission(int channel, float emission) = 0;
};

class IRunningLightChannel {
public:
    virtual ~IRunningLightChannel() = default;
    virtual void SetEmission(float emission) = 0;
};

struct RendererInformation {
    int channelNum;
    int colorIndex;
    engine::Renderer& r;
    std::shared_ptr<engine::Material> dummyMaterial;
};

/// A group of lamps that the operator recolours like any other part.
class AbstractRunningLightGroup : public AbstractColorablePart, public IRunningLightGroup {
public:
    void AddRenderer(int channelNum, int colorIndex, engine::Renderer* r,
                     std::shared_ptr<engine::Material> dummyMaterial) final
    {
        if (r)
            AddRenderer({channelNum, colorIndex, *r, std::move(dummyMaterial)});
    }

    /// Says that all lamps have been added.
    virtual void Commit() {}

protected:
    virtual void AddRenderer(const RendererInformation& lamp) = 0;
};
