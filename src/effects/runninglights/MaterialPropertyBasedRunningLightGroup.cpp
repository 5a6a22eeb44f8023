/*
 * Groups renderers by channel and colour, with one property block for each pair. Channels and
 * colours hold pointers to the same links, so a change of either kind writes into the shared block
 * and then flushes it to the link's renderers. The block stays between calls and so carries the
 * last emission and the last colour together.
 */
#include "effects/runninglights/MaterialPropertyBasedRunningLightGroup.h"

#include "effects/CachedShaderIds.h"

using namespace engine;

void MaterialPropertyBlockLink::Flush()
{
    // Renderers can be destroyed while the group lives on, so dead references are dropped before
    // the loop uses them.
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !renderer; });
    for (Renderer* renderer : renderers)
        renderer->SetPropertyBlock(MaterialBlock);
}

void MaterialPropertyBasedRunningLightChannel::SetEmission(float emission)
{
    for (MaterialPropertyBlockLink* link : materialPropertyLinks) {
        link->MaterialBlock.SetFloat(CachedShaderIds::EmissionGain, emission);
        link->Flush();
    }
}

void MaterialPropertyBasedRunningLightGroup::SetEmission(int channel, float emission)
{
    if (const auto found = channels.find(channel); found != channels.end())
        found->second.SetEmission(emission);
}

void MaterialPropertyBasedRunningLightGroup::AddRenderer(const RendererInformation& lamp)
{
    // Pointers to the entry may be stored because a std::map does not move its elements when
    // others are inserted. A container that relocates them would leave both lists dangling.
    const auto [entry, isNew] = materialPropertyLinks.try_emplace({lamp.channelNum, lamp.colorIndex});
    MaterialPropertyBlockLink& link = entry->second;
    if (isNew) {
        channels[lamp.channelNum].materialPropertyLinks.push_back(&link);
        colorGroups[lamp.colorIndex].materialPropertyLinks.push_back(&link);
    }
    link.renderers.emplace_back(lamp.r);
}

void MaterialPropertyBasedRunningLightGroup::SetColorProcessing(int colorIndex, Color color)
{
    const auto found = colorGroups.find(colorIndex);
    if (found == colorGroups.end())
        return;
    for (MaterialPropertyBlockLink* link : found->second.materialPropertyLinks) {
        link->MaterialBlock.SetColor(CachedShaderIds::Color, color);
        link->Flush();
    }
}
