/*
 * Keeps one material per pair of channel and colour and files it under both, so that a channel can
 * be switched and a colour changed without visiting the lamps. Pairs come from the authored list
 * at the start or from AddRenderer, and both ways lead through link, which keeps the three maps in
 * step.
 */
#include "effects/runninglights/MaterialBasedRunningLightGroup.h"

#include "effects/CachedShaderIds.h"

using namespace engine;

void MaterialBasedSerializationInfo::Describe(Fields<MaterialBasedSerializationInfo>& fields)
{
    fields.Required("color", &MaterialBasedSerializationInfo::color);
    fields.Required("channel", &MaterialBasedSerializationInfo::channel);
    fields.Required("material", &MaterialBasedSerializationInfo::material);
}

void MaterialBasedRunningLightChannel::SetEmission(float emission)
{
    // exchange stores the new value and returns the old one. The initial -1 lets a first call with
    // 0 through, so the materials are darkened at least once.
    if (std::exchange(lastEmission, emission) == emission)
        return;
    for (const auto& material : materialLinks)
        material->SetFloat(CachedShaderIds::EmissionGain, emission);
}

void MaterialBasedRunningLightGroup::Describe(Fields<MaterialBasedRunningLightGroup>& fields)
{
    fields.Inherit<AbstractRunningLightGroup>();
    fields.Optional("serializationInfos", &MaterialBasedRunningLightGroup::serializationInfos);
}

void MaterialBasedRunningLightGroup::SetEmission(int channel, float emission)
{
    if (const auto found = channelMaterials.find(channel); found != channelMaterials.end())
        found->second.SetEmission(emission);
}

void MaterialBasedRunningLightGroup::OnStart()
{
    // The list is emptied as it is read. It may name a pair many times, as AddRenderer appends an
    // entry for each lamp; link ignores the repeats.
    for (const MaterialBasedSerializationInfo& pair : std::exchange(serializationInfos, {}))
        link(pair);
}

void MaterialBasedRunningLightGroup::AddRenderer(const RendererInformation& lamp)
{
    const std::pair key{lamp.channelNum, lamp.colorIndex};
    if (!channelAndColorMaterials.contains(key)) {
        // Only the first lamp of a pair needs a material to copy; later ones share that copy.
        if (!lamp.dummyMaterial)
            return Log::Error("{} has no material to copy for the lamp {}", Path(), lamp.r.Path());
        const std::shared_ptr<Material> copy = lamp.dummyMaterial->Copy();
        copy->SetAssetName(fmt::format("CH{} Color {}", lamp.channelNum, lamp.colorIndex));
        // The struct takes colour before channel, while the map key is channel before colour. Both
        // are ints, so a swap would compile unnoticed.
        link({lamp.colorIndex, lamp.channelNum, copy});
    }
    const std::shared_ptr<Material>& material = channelAndColorMaterials.at(key);
    serializationInfos.push_back({lamp.colorIndex, lamp.channelNum, material});
    lamp.r.SetMaterial(material);
}

void MaterialBasedRunningLightGroup::SetColorProcessing(int colorIndex, Color color)
{
    const auto found = colorMaterials.find(colorIndex);
    if (found == colorMaterials.end())
        return;
    for (const auto& material : found->second.materialLinks)
        material->SetColor(CachedShaderIds::Color, color);
}

void MaterialBasedRunningLightGroup::link(const MaterialBasedSerializationInfo& pair)
{
    // Everything below runs once per pair. Without this check, three lamps of channel 1 and colour
    // 2 in the authored list would enter their material three times in the channel's list.
    if (!channelAndColorMaterials.try_emplace({pair.channel, pair.color}, pair.material).second)
        return;
    channelMaterials[pair.channel].materialLinks.push_back(pair.material);
    colorMaterials[pair.color].materialLinks.insert(pair.material);
}
