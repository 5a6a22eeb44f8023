#include "engine/lettering/ExtrudedText.h"
#include "engine/lettering/WorldText.h"
#include "support/SceneTest.h"

using namespace engine;

using Lettering3D = SceneTest;

TEST_F(Lettering3D, FlatTextIsColouredByMarkupFitsItsWidthAndIsNotSharedWithCopies)
{
    Load(R"(return Object "Label" { WorldText { font = "fonts/Inter-Bold", maxWidth = 2,
                                                text = "H<color=#FF0000>H</color>" } })");
    WorldText& label = Get<WorldText>();
    const Bounds two = label.TextBounds();
    EXPECT_NEAR(two.Center().x, 0, 0.02f);
    EXPECT_EQ(label.mesh->Data().colors.front(), Color::White);
    EXPECT_EQ(label.mesh->Data().colors.back(), Color::Red);

    WorldText& copy = *Instantiate(label).FindComponent<WorldText>();
    copy.SetText("HHHHHHHHHH");
    EXPECT_NEAR(copy.TextBounds().Size().x, 2, 0.06f);
    EXPECT_EQ(label.TextBounds(), two);
    label.SetFontSize(5);
    EXPECT_NEAR(label.TextBounds().Size().x, two.Size().x / 2, 1e-4f);
}

TEST_F(Lettering3D, SolidLettersAreChildrenWithOutwardFacesAndTakeTagsLiterally)
{
    Load(R"(return Object "Sign" { ExtrudedText { font = "fonts/BebasNeue", text = "<color=#FF0000>", size = 2,
                                                  depth = 0.2, bevel = 0.05, materials = { Material {} } } })");
    ExtrudedText& sign = Get<ExtrudedText>();
    EXPECT_EQ(sign.GetTransform().ChildCount(), 15);
    sign.text = "I Ö";
    sign.Rebuild();
    ASSERT_EQ(sign.GetTransform().ChildCount(), 2);

    const Mesh& letter = *sign.FindInChildren<MeshRenderer>()->mesh;
    EXPECT_EQ(letter.Data().subMeshes.size(), 3u);
    EXPECT_NEAR(letter.LocalBounds().max.z, 2 * (0.2f + 0.05f), 1e-4f);
    for (std::size_t i = 0; i < letter.Data().positions.size(); ++i)
        EXPECT_GT(Dot(letter.Data().normals[i], letter.Data().positions[i] - letter.LocalBounds().Center()), 0);
}
