/*
 * Maps combinations of lit channels to pictures and puts the matching picture on the target
 * materials. OnStart builds the map from the frame names; while the light runs, runningLightUpdate
 * packs the channels into bits and hands them to the virtual setTexture, which
 * SignTextRunningLight overrides to reach only the first material. Validate parses the names with
 * the same function as OnStart, so a frame that passes also gets a key.
 */
#include "effects/runninglights/TextureBasedRunningLight.h"

#include <charconv>

using namespace engine;

namespace {

constexpr int MaxChannels = 8;
constexpr std::string_view FramePrefix = "lauflicht";

std::optional<int> combinationOf(const Texture& frame)
{
    std::string_view digits = frame.AssetName();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
    digits.remove_prefix(digits.rfind('/') + 1);
    while (digits.starts_with(FramePrefix))
        digits.remove_prefix(FramePrefix.size());

    // Eight bits match MaxChannels: a larger number makes from_chars report an error. "0101" gives
    // 5, which is channels 0 and 2.
    std::uint8_t combination = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), combination, 2);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return {};
    return combination;
}

} // namespace

void TextureBasedRunningLight::Describe(Fields<TextureBasedRunningLight>& fields)
{
    fields.Inherit<AbstractRunningLight>();
    fields.Optional("channelAmount", &TextureBasedRunningLight::channelAmount);
    fields.Required("channelFrames", &TextureBasedRunningLight::channelFrames);
    fields.Optional("targetMaterials", &TextureBasedRunningLight::targetMaterials);
}

Status TextureBasedRunningLight::Validate() const
{
    if (channelAmount > MaxChannels)
        return Fail("channelAmount must be {} at most", MaxChannels);
    for (const auto& frame : channelFrames) {
        if (!combinationOf(*frame))
            return Fail("the name of the frame \"{}\" does not say which channels it lights", frame->AssetName());
    }
    return {};
}

void TextureBasedRunningLight::OnStart()
{
    for (const auto& frame : channelFrames) {
        // Of two frames for the same combination, the first in the list stays.
        if (const std::optional<int> combination = combinationOf(*frame))
            slotsToTextureMapping.try_emplace(*combination, frame);
    }
}

void TextureBasedRunningLight::runningLightUpdate(float programTime)
{
    if (!isRunning())
        return;
    int combination = 0;
    for (int channel = 0; channel < channelAmount; ++channel) {
        // Channel 0 is the lowest bit, as in the names: channels 0 and 2 give 1 + 4 = 5.
        if (CurrentProgram()->IsChannelOn(channel, programTime))
            combination |= 1 << channel;
    }
    setTexture(combination);
}

void TextureBasedRunningLight::setTexture(int index)
{
    showFrame(index, targetMaterials, "_MainTex");
}

void TextureBasedRunningLight::showFrame(int index, MaterialSlots materials, TextureId property)
{
    const auto frame = slotsToTextureMapping.find(index);
    if (frame == slotsToTextureMapping.end()) {
        if (missingFrame.First())
            Log::Error("{} has no frame for the channels {:b}", Path(), index);
        return;
    }
    for (const auto& material : materials) {
        if (material)
            material->SetTexture(property, frame->second);
    }
}

void SignTextRunningLight::setTexture(int index)
{
    // Taking the first material needs a list that is not empty.
    if (!TargetMaterials().empty())
        showFrame(index, MaterialSlots(TargetMaterials()).first(1), "_FaceTex");
}
