/*
 * Lays out text with real fonts and checks the flat label, the solid sign and the line breaking
 * below them. Lettering places letters in a box, shrinks them to fit the width and, given a
 * height, may break a line if that leaves the letters larger. The tests compare scales, ink bounds
 * and baselines with each other rather than with fixed glyph sizes, so they lean little on the
 * font's exact shapes.
 */
#include "engine/lettering/Lettering.h"
#include "engine/lettering/ExtrudedText.h"
#include "engine/lettering/WorldText.h"
#include "engine/scene/Assets.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>
#include <map>
#include <ranges>
#include <set>

using namespace engine;

using Lettering3D = SceneTest;

TEST_F(Lettering3D, FlatTextIsColouredByMarkupFitsItsWidthAndIsNotSharedWithCopies)
{
    Load(R"(return Object "Label" { WorldText { font = "fonts/Inter-Bold", maxWidth = 2,
                                                text = "H<color=#FF0000>H</color>" } })");
    WorldText& label = Get<WorldText>();
    const Bounds two = label.TextBounds();
    EXPECT_NEAR(two.Center().x, 0, 0.02f);
    // The first letter stands before the tag and the last one inside it, so the first and last
    // vertices show both colours.
    EXPECT_EQ(label.mesh->Data().colors.front(), Color::White);
    EXPECT_EQ(label.mesh->Data().colors.back(), Color::Red);

    // The copy must build a mesh of its own. If it shared the label's, the ten letters below would
    // change the label's bounds too.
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
    // The tag is 15 characters long and each becomes a child, so markup is not read here.
    EXPECT_EQ(sign.GetTransform().ChildCount(), 15);
    sign.text = "I Ö";
    // Setting the field alone changes nothing; this replaces the old children. The blank gets no
    // child, which leaves 2.
    sign.Rebuild();
    ASSERT_EQ(sign.GetTransform().ChildCount(), 2);

    const Mesh& letter = *sign.FindInChildren<MeshRenderer>()->mesh;
    EXPECT_EQ(letter.Data().subMeshes.size(), 3u);
    // Depth and bevel are given for size 1 and grow with the text: 2 * (0.2 + 0.05) = 0.5.
    EXPECT_NEAR(letter.LocalBounds().max.z, 2 * (0.2f + 0.05f), 1e-4f);
    // The letter examined is the I, a plain bar without hollows, so each outward normal points
    // away from the centre. A letter with a hole would not pass this test.
    for (std::size_t i = 0; i < letter.Data().positions.size(); ++i)
        EXPECT_GT(Dot(letter.Data().normals[i], letter.Data().positions[i] - letter.LocalBounds().Center()), 0);
}

TEST_F(Lettering3D, AWordyTextThatWouldShrinkBreaksAtTheBlankThatLeavesItLargestWhereItsBoxHasRoom)
{
    const std::shared_ptr<Font> font = LoadAsset<Font>("fonts/Inter-Bold");
    const TextStyle style{.size = 1, .alignment = {0.5f, 0.5f}};
    const auto lines = [](const Lettering& lettering) {
        // Letters of one line share the same y, so the number of different values is the number of
        // lines.
        std::set<float> baselines;
        for (const Lettering::Letter& letter : lettering.Letters())
            baselines.insert(letter.origin.y);
        return baselines.size();
    };
    // Without a height the text stays on one line, which gives the scale to beat. The assertion
    // below makes sure that the width really forces it to shrink.
    const float oneLine = Lettering(*font, "Back wall", style, 2).Scale();
    ASSERT_LT(oneLine, 0.5f);

    // The added height of 3 is what permits a second line; the ink must then fit both limits.
    const Lettering broken(*font, "Back wall", style, 2, 3);
    EXPECT_EQ(lines(broken), 2u);
    EXPECT_GT(broken.Scale(), oneLine * 1.5f);
    EXPECT_LE(broken.InkBounds().Size().x, 2.001f);
    EXPECT_LE(broken.InkBounds().Size().y, 3.001f);
    EXPECT_NEAR(broken.InkBounds().Center().x, 0, 0.05f);

    struct Case {
        const char* text;
        float width, height;
        std::size_t lines;
    };
    for (const Case& which : {
             Case{"Back wall", 20, 3, 1},            // it fits as it is
             Case{"Lettering", 2, 3, 1},             // no blank to break at
             Case{"Back wall", 2, 0.8f, 1},          // too low for two lines to be larger
             Case{"A very long back wall", 4, 3, 2}, // the break that balances the lines
             Case{"<color=#FF0000>Back wall</color>", 2, 3, 2},
         }) {
        const Lettering lettering(*font, which.text, style, which.width, which.height);
        EXPECT_EQ(lines(lettering), which.lines) << which.text << " in " << which.width << " by " << which.height;
        EXPECT_LE(lettering.InkBounds().Size().x, which.width + 0.001f) << which.text;
    }
    // Of the places to break, the one chosen leaves the widest line the shortest.
    const float balanced = Lettering(*font, "A very long back wall", style, 4, 3).Scale();
    float worst = balanced;
    for (const char* manual :
         {"A\nvery long back wall", "A very\nlong back wall", "A very long\nback wall", "A very long back\nwall"}) {
        // A newline always breaks, so each of the four possible places is tried by hand, without a
        // height, and none may give larger letters.
        const float scale = Lettering(*font, manual, style, 4).Scale();
        EXPECT_GE(balanced, scale) << manual;
        worst = std::min(worst, scale);
    }
    // Shows that the places differ. If they all gave the same scale, the comparison above would
    // prove nothing.
    EXPECT_GT(balanced, worst);
}

TEST_F(Lettering3D, AWordThatWouldShrinkBreaksAtASoftHyphenWhichShowsOnlyThere)
{
    const std::shared_ptr<Font> font = LoadAsset<Font>("fonts/Inter-Bold");
    const TextStyle style{.size = 1, .alignment = {0.5f, 0.5f}};
    // The number of letters in each line, from the top.
    const auto read = [](const Lettering& lettering) {
        std::map<float, std::size_t> lines;
        // The y is negated because the map sorts upwards and the top line has the largest y.
        for (const Lettering::Letter& letter : lettering.Letters())
            ++lines[-letter.origin.y];
        const auto counts = lines | std::views::values;
        return std::vector(counts.begin(), counts.end());
    };
    // The escape takes exactly four digits, so the w after it is a letter of the word.
    const std::string word = "Rück\u00ADwand";
    const float oneLine = Lettering(*font, "Rückwand", style, 2).Scale();

    // Four letters and the hyphen, then four letters.
    const Lettering broken(*font, word, style, 2, 3);
    EXPECT_THAT(read(broken), testing::ElementsAre(5u, 4u));
    EXPECT_GT(broken.Scale(), oneLine * 1.5f);
    EXPECT_LE(broken.InkBounds().Size().x, 2.001f);

    // Where it fits, or may not take two lines, the mark shows nothing and takes no room.
    for (const auto& [width, height] : {std::pair{20.0f, 3.0f}, {2.0f, 0.0f}}) {
        const Lettering whole(*font, word, style, width, height);
        EXPECT_THAT(read(whole), testing::ElementsAre(8u)) << width << " by " << height;
        // Compared with the word written without the mark in the same box, so a hidden hyphen that
        // still took up room would show as a different width.
        EXPECT_NEAR(whole.InkBounds().Size().x, Lettering(*font, "Rückwand", style, width, height).InkBounds().Size().x,
                    1e-5f);
    }
}
