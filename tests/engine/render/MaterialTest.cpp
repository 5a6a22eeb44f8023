/*
 * Loads short scene scripts to check when a renderer shares its material and when it gets a copy,
 * and that faulty content fails to load with a message that names the culprit.
 */
#include "engine/render/Material.h"

#include "engine/render/MeshRenderer.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;

using MaterialTest = SceneTest;

TEST_F(MaterialTest, ARenderersOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone)
{
    Load(R"(return { Object "A" { MeshRenderer { material = Material { color = "#FF0000", metallic = 1 } } } })");
    MeshRenderer& renderer = Get<MeshRenderer>();
    const std::shared_ptr<Material> shared = renderer.GetMaterial();
    // Filling slot 2 leaves slot 1 empty, hence the null in the list below. The copy replaces slot
    // 0 alone, although slot 2 holds the same material.
    renderer.SetMaterial(shared, 2);

    const std::shared_ptr<Material> own = renderer.OwnMaterial();
    own->SetColor("_Color", Color::Blue);

    EXPECT_EQ(renderer.OwnMaterial(), own);
    EXPECT_EQ(own->GetFloat("_Metallic"), 1);
    EXPECT_EQ(shared->GetColor("_Color"), Color::Red);
    EXPECT_EQ(MaterialList(renderer.Materials().begin(), renderer.Materials().end()),
              (MaterialList{own, nullptr, shared}));
    // An instantiated renderer needs a copy of its own, or recolouring it would recolour the
    // original too.
    EXPECT_NE(Instantiate(renderer).FindComponent<MeshRenderer>()->OwnMaterial(), own);
}

TEST_F(MaterialTest, FaultyContentIsNamed)
{
    const std::pair<const char*, const char*> cases[]{
        {R"(Bulbs { material = Material { shader = "Velvet" } })", "Velvet"},
        {R"(Bulbs { material = Material { colour = "#FFFFFF" } })", "colour"},
        {R"(Light { cookie = "art/absent" })", "art/absent"},
        {R"(Camera { nearPlane = 0 })", "nearPlane"},
        {R"(LodGroup { { screenHeight = 0.1 }, { screenHeight = 0.5 } })", "screen heights"}};
    // Each snippet is wrapped in an object of its own, so the message can stem from that one
    // fault.
    for (const auto& [component, named] : cases)
        EXPECT_THAT(TryLoad(fmt::format("return {{ Object 'A' {{ {} }} }}", component)).Message(),
                    testing::HasSubstr(named));
}
