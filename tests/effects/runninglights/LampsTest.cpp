/*
 * Covers what running lights do to lamps, from programs down to materials. A light advances a
 * program in time and passes the lit channels on to a group, which sets the emission of the
 * matching materials, property blocks or merged meshes. Texture based lights instead pick one
 * picture for the whole pattern. LampsTest plays programs on authored materials, while
 * PreparedLampsTest fills groups from code and checks how they treat destroyed, missing and merged
 * renderers.
 */
#include "effects/runninglights/BatchedMaterialBasedRunningLightGroup.h"
#include "effects/runninglights/MaterialPropertyBasedRunningLightGroup.h"
#include "effects/runninglights/PreparationAids.h"
#include "effects/runninglights/RunningLightForGroup.h"
#include "effects/runninglights/TextureBasedRunningLight.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

// Wraps slots in a shared program. Each slot is a duration in seconds and a string whose first
// character stands for channel 1.
SharedProgram programOf(std::vector<TimeSlot> slots)
{
    return std::make_shared<RunningLightProgram>(RunningLightProgramDefinition{std::move(slots)});
}

class LampsTest : public SceneTest {
protected:
    /// Four lamps: the channels 1 to 3 in colour 0, and channel 1 in colour 1.
    void loadString()
    {
        Load(R"(
            local lamps, infos = {}, {}
            for i, pair in ipairs { { 1, 0 }, { 2, 0 }, { 3, 0 }, { 1, 1 } } do
                lamps[i] = Material {}
                infos[i] = { channel = pair[1], color = pair[2], material = lamps[i] }
            end
            return { Object "String" { MeshRenderer { materials = lamps },
                MaterialBasedRunningLightGroup { serializationInfos = infos },
                RunningLightForGroup { speed = 2, timeOffset = 1 } } })");
        Step();
    }

    std::string lit()
    {
        // One digit for each lamp in slot order. Channel 1 drives the first and the last lamp, so
        // it alone gives "1001".
        std::string lamps;
        for (const auto& material : Get<Renderer>("String").Materials())
            lamps += material->GetFloat("_EmissionGain") == 1 ? '1' : '0';
        return lamps;
    }
};

TEST_F(LampsTest, ALightPlaysAtItsSpeedGoesDarkAndResumesWhereItStopped)
{
    loadString();
    auto& light = Get<RunningLightForGroup>();
    light.SetIsOn(false);
    Step();
    EXPECT_EQ(lit(), "1111") << "without a program the lamps stay as they were authored";

    light.SetIsOn(true);
    light.SetCurrentProgram(programOf({{1, "001"}, {1, "1"}, {1, "01"}}));
    // The program time is 1 + 2 * 0.25 = 1.5, inside the second slot. Half a second later it is
    // 2.5, inside the third.
    RunFor(0.25f);
    EXPECT_EQ(lit(), "1001");
    RunFor(0.5f);
    EXPECT_EQ(lit(), "0100");

    light.SetIsOn(false);
    Step();
    EXPECT_EQ(lit(), "0000");
    // Time spent switched off must not count. If it did, the program would have wrapped to 0.5 and
    // lit the third lamp instead.
    RunFor(0.5f);
    light.SetIsOn(true);
    Step();
    EXPECT_EQ(lit(), "0100");

    // With its group gone the light keeps running without anything to switch, and the lamps hold
    // their last state.
    DestroyNow(Get<AbstractRunningLightGroup>());
    RunFor(0.5f);
    EXPECT_EQ(lit(), "0100");
}

TEST_F(LampsTest, AColourReachesItsMaterialsAndARepeatedEmissionNone)
{
    loadString();
    auto& group = Get<AbstractRunningLightGroup>();
    const MaterialSlots lamps = Get<Renderer>().Materials();
    EXPECT_EQ(group.ChannelCount(), 3);
    EXPECT_EQ(group.AvailableColorsCount(), 2);

    // One colour more than the group has, and the surplus must do no harm. The index into the list
    // is the colour number of a lamp.
    group.SetColors({Color::Red, Color::Blue, Color::Green});
    EXPECT_EQ(lamps[2]->GetColor("_Color"), Color::Red);
    EXPECT_EQ(lamps[3]->GetColor("_Color"), Color::Blue);

    group.SetEmission(2, 0);
    // Written past the group on purpose: a repeated SetEmission with the same value does not touch
    // the material, so this 1 survives. Channel 4 does not exist and is ignored.
    lamps[1]->SetFloat("_EmissionGain", 1);
    group.SetEmission(2, 0);
    group.SetEmission(4, 0);
    EXPECT_EQ(lit(), "1111");
}

TEST_F(LampsTest, APictureIsChosenByTheLitChannelsAndTheSignShowsItOnItsFaceAlone)
{
    // The board gets just two of the pictures, so one pattern of the program below has none there.
    // The sign gets the full set.
    Load(R"(
        local frames = require("kit.running").frames
        return {
            Object "Board" { TextureBasedRunningLight { channelFrames = { frames[1], frames[4] },
                targetMaterials = { Material {}, Material {} } } },
            Object "Sign" { SignTextRunningLight { channelFrames = frames,
                targetMaterials = { Material {}, Material {} } } } })");
    auto &board = Get<TextureBasedRunningLight>("Board"), &sign = Get<TextureBasedRunningLight>("Sign");
    const auto frameOn = [](const TextureBasedRunningLight& light, int material, TextureId property) {
        const auto& texture = light.TargetMaterials()[material]->GetTexture(property);
        return texture ? texture->AssetName() : "none";
    };
    // Both patterns last 1 s, so the look at 1.5 s falls in "1011". Picture names list the
    // channels from last to first, hence lauflicht1101.
    for (auto* light : {&board, &sign})
        light->SetCurrentProgram(programOf({{1, "1100"}, {1, "1011"}}));

    RunFor(1.5f);
    EXPECT_EQ(frameOn(sign, 0, "_FaceTex"), "art/lights/lauflicht1101");
    EXPECT_EQ(frameOn(sign, 1, "_FaceTex"), "none");
    // The board goes on showing "1100" from the first slot, and the gap is reported once, not on
    // every frame.
    EXPECT_EQ(frameOn(board, 1, "_MainTex"), "art/lights/lauflicht0011") << "it lacks the second picture";
    EXPECT_EQ(log.TakeErrors("no frame"), 1);

    sign.SetIsOn(false);
    Step();
    // Switched off, the sign shows the picture for no lit channel instead of keeping the last one.
    EXPECT_EQ(frameOn(sign, 0, "_FaceTex"), "art/lights/lauflicht0000");

    // The name of this picture carries no channel digits, so the sign cannot tell its pattern and
    // the load fails.
    EXPECT_FALSE(TryLoad(R"(return { Object "X" { SignTextRunningLight { channelFrames = { "art/icons/bulb" } } } })"));
}

class PreparedLampsTest : public SceneTest {
protected:
    /// Three boxes at x = 0, 2 and 4 on a holder, each with two levels of detail.
    PreparedLampsTest()
    {
        // Both levels of every lamp share one box mesh. The holder stands at y = 10, so world
        // positions differ from local ones.
        Load(R"(
            local box, holder = Box { size = { 1, 1, 1 } }, Object "Holder" { position = { 0, 10, 0 } }
            for i = 0, 2 do
                holder:add(Object("Lamp " .. i) { position = { 2 * i, 0, 0 },
                    Object "Glass_LOD0" { MeshRenderer { mesh = box } },
                    Object "Glass_LOD1" { MeshRenderer { mesh = box } } })
            end
            return { holder,
                Object "Groups" { BatchedMaterialBasedRunningLightGroup {}, MaterialPropertyBasedRunningLightGroup {} } })");
    }

    MeshRenderer& lamp(int number, int level = 0)
    {
        return Get<MeshRenderer>(fmt::format("Lamp {}/Glass_LOD{}", number, level));
    }
};

TEST_F(PreparedLampsTest, PropertyBlocksReachTheirPairsLampsAndSkipDestroyedOnes)
{
    auto& group = Get<MaterialPropertyBasedRunningLightGroup>();
    group.AddRenderer(1, 0, &lamp(0), {});
    group.AddRenderer(1, 1, &lamp(1), {});
    group.AddRenderer(2, 1, &lamp(2), {});
    // A null renderer is not registered, so channel 3 does not count and ChannelCount stays at 2.
    group.AddRenderer(3, 0, nullptr, {});
    EXPECT_EQ(group.ChannelCount(), 2);

    // The destroyed lamp shares channel 1 with the next one and was added first, so the group must
    // get past it.
    DestroyNow(lamp(0));
    group.SetEmission(1, 0);
    group.SetColor(1, Color::Red);
    EXPECT_EQ(lamp(1).GetPropertyBlock().GetFloat("_EmissionGain"), 0);
    EXPECT_EQ(lamp(1).GetPropertyBlock().GetColor("_Color"), Color::Red);
    // A block holds only values that were set, so the lamp on channel 2 has no emission entry at
    // all.
    EXPECT_EQ(lamp(2).GetPropertyBlock().GetFloat("_EmissionGain"), std::nullopt);
}

TEST_F(PreparedLampsTest, ABatchIsOneMeshForEachLevelThatStillAnswersToItsChannels)
{
    auto& group = Get<BatchedMaterialBasedRunningLightGroup>();
    const auto look = std::make_shared<Material>();
    // i / 2 is the lamp and i % 2 its level. Lamps 0 and 2 go to channel 1 and lamp 1 to channel
    // 2, all in colour 0.
    for (int i = 0; i < 6; ++i)
        group.AddRenderer(i / 2 % 2 + 1, 0, &lamp(i / 2, i % 2), look);
    group.Commit();
    Step();
    group.SetEmission(2, 0);

    // The three lamps have given way to one merged object for each level.
    EXPECT_EQ(Get("Holder").GetTransform().ChildCount(), 2);
    const auto& merged = Get<MeshRenderer>("Holder/LOD1");
    EXPECT_FALSE(merged.castShadows);
    // The last box is centred on x = 4 and y = 10 and reaches half a unit further, so the merged
    // mesh kept the lamps' places in the world.
    EXPECT_TRUE(Near(merged.WorldBounds().max, {4.5f, 10.5f, 0.5f}));
    ASSERT_EQ(merged.Materials().size(), 2);
    // Each channel has its own submesh and material. Channel 1 joins two boxes of 12 triangles, 36
    // indices each.
    EXPECT_EQ(merged.mesh->Data().subMeshes[0].indexCount, 2 * 36);
    EXPECT_EQ(merged.GetMaterial(1)->AssetName(), "CH2 Color 0");
    EXPECT_EQ(merged.GetMaterial(1)->GetFloat("_EmissionGain"), 0);
    EXPECT_EQ(merged.GetMaterial(0)->GetFloat("_EmissionGain"), 1);
}

TEST_F(PreparedLampsTest, TheMeshCacheKeepsTheFirstMeshOfASignature)
{
    // The twin is a different object with the same data, hence the same signature. Looking it up
    // returns the mesh that was stored first.
    const std::shared_ptr<Mesh> first = lamp(0).mesh, twin = std::make_shared<Mesh>(first->Data());
    MeshCache cache;
    cache.Cache(first);
    cache.Cache(twin);
    EXPECT_EQ(log.TakeWarnings("24_1_24_24_24"), 2);
    EXPECT_EQ(cache.Cached(*twin), first);
    EXPECT_EQ(cache.Cached(Mesh()), nullptr);
}

} // namespace
