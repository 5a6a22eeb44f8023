/*
 * Follows text from bytes to pixels: UTF-8 stepping, colour markup, line layout, glyph outlines
 * and bitmaps, and the atlas that stores glyphs. The font tests share one loaded font and one
 * TextLayout, which each arrangement fills anew. Expected widths are measured with the same font
 * instead of being written down, so they do not depend on its exact metrics.
 */
#include "engine/geometry/Outlines.h"
#include "engine/scene/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>
#include <numeric>
#include <ranges>

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(Utf8Test, CountsCharactersAndStepsOverDamageByteByByte)
{
    // The four characters take 1, 2, 3 and 4 bytes, so counting bytes would give 10.
    EXPECT_EQ(Utf8::Length("aß€𝄞"), 4u);
    EXPECT_EQ(Utf8::Prefix("aß€𝄞", 3), "aß€");
    // Offsets are in bytes: the text ends at 6, and the euro sign begins at 1 + 2 = 3.
    EXPECT_EQ(Utf8::Previous("aß€", 6), 3u);
    // The sharp s becomes two letters. The division sign lies among the lower-case Latin-1
    // letters, so shifting that whole range would turn it into a multiplication sign.
    EXPECT_EQ(Utf8::ToUpper("Größe ÷ 2"), "GRÖSSE ÷ 2");

    // A stray continuation, an overlong slash, and a euro sign that is cut short.
    for (const auto& [damaged, length] : {std::pair("\x80z", 2u), {"\xC0\xAFz", 3u}, {"\xE2\x82", 2u}}) {
        // Each damaged byte counts as one character: the overlong slash gives two and the z a
        // third.
        std::size_t offset = 0;
        EXPECT_EQ(Utf8::Next(damaged, offset), Utf8::Replacement);
        EXPECT_EQ(Utf8::Length(damaged), length);
    }
}

TEST(MarkupTest, ColourTagsNestAndAnythingElseIsText)
{
    std::vector<MarkedCharacter> read;
    // Closing the inner tag brings red back, and closing the outer one leaves no colour at all.
    // Six and eight digits are both accepted.
    ReadCharacters("<color=#FF0000>a<color=#0000FFFF>b</color>c</color>d", true, read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_THAT((std::array{read[0].color, read[1].color, read[2].color, read[3].color}),
                ElementsAre(Color::Red, Color::Blue, Color::Red, std::nullopt));

    for (const std::string_view text : {"1 < 2", "</color>", "<color=red>", "<color=#FF0000"}) {
        // The vector is reused, so the call has to replace its contents. The texts are ASCII, so
        // their size in bytes is their number of characters.
        ReadCharacters(text, true, read);
        EXPECT_EQ(read.size(), text.size()) << text;
    }
}

class FontTest : public SceneTest {
protected:
    // Measures a single line, as spilling text is not wrapped even in an empty box. The result of
    // an earlier arrangement in `layout` is replaced.
    float widthOf(std::string_view text)
    {
        layout.Arrange(*font, text, {.overflow = TextOverflow::Spill}, {});
        return layout.Size().x;
    }

    std::vector<std::string> linesOf(std::string_view text, const TextStyle& style, Vector2 box)
    {
        layout.Arrange(*font, text, style, box);
        std::map<float, std::string> byDepth;
        // Glyphs with the same baseline form a line. As y points up, the negated key puts the
        // topmost line first in the map.
        for (const PlacedGlyph& glyph : layout.Glyphs())
            Utf8::Append(byDepth[-glyph.origin.y], glyph.character);
        const auto lines = byDepth | std::views::values;
        return {lines.begin(), lines.end()};
    }

    std::shared_ptr<Font> font = LoadAsset<Font>("fonts/Inter-Regular");
    TextLayout layout;
};

TEST_F(FontTest, LinesBreakAtBlanksAndHyphensAndSplitAWordOnlyWhenTheyMust)
{
    // Six letters fit, with one unit to spare against rounding.
    const float width = widthOf("nnnnnn") + 1;
    EXPECT_THAT(linesOf("nn nn  nnn", {}, {width, 100}), ElementsAre("nn nn", "nnn"));
    EXPECT_THAT(linesOf("nnn-nnnn\nn", {}, {width, 100}), ElementsAre("nnn-", "nnnn", "n"));
    // The long word first moves to a line of its own and is split only because eight letters
    // exceed even a whole line.
    EXPECT_THAT(linesOf("n nnnnnnnn", {}, {width, 100}), ElementsAre("n", "nnnnnn", "nn"));
    // A line takes at least one character, even in a box without any width.
    EXPECT_THAT(linesOf("nn", {}, {0, 0}), ElementsAre("n", "n"));
    EXPECT_THAT(linesOf("To the top", {}, {widthOf("To the top"), 100}), ElementsAre("To the top"));
}

TEST_F(FontTest, ASoftHyphenShowsNothingAndTakesNoRoom)
{
    EXPECT_THAT(linesOf("nnn\u00ADnnn", {}, {100, 100}), ElementsAre("nnnnnn"));
    EXPECT_NEAR(layout.Size().x, widthOf("nnnnnn"), 1e-4f);
}

TEST_F(FontTest, TooLongATextShrinksFirstAndIsShortenedOnlyAtItsSmallestSize)
{
    const float width = widthOf("nnnnnnnn");
    const TextStyle style{.size = 16, .minSize = 8, .overflow = TextOverflow::Ellipsis};
    EXPECT_THAT(linesOf("nnnnnnnn", style, {width * 0.75f, 100}), ElementsAre("nnnnnnnn"));
    // Three quarters of the width ask for a size of 16 × 0.75 = 12, and steps down to 11.5 are
    // accepted.
    EXPECT_NEAR(layout.FontSize(), 11.75f, 0.25f);

    // A quarter of the width would need size 4. The text stops shrinking at 8 and loses its end
    // instead.
    EXPECT_THAT(linesOf("nnnnnnnn", style, {width / 4, 100}), ElementsAre(testing::EndsWith("n…")));
    EXPECT_EQ(layout.FontSize(), 8);
    EXPECT_LE(layout.Size().x, width / 4);
}

TEST_F(FontTest, PairsAreKernedAndLinesAligned)
{
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);

    layout.Arrange(*font, "n", {.size = 10, .alignment = {1, 1}}, {200, 100});
    const PlacedGlyph glyph = layout.Glyphs().front();
    EXPECT_NEAR(glyph.origin.x + glyph.advance, 200, 1e-3);
    // The ascender is a fraction of the font size, so the baseline lies 10 times that below the
    // top of the box.
    EXPECT_NEAR(glyph.origin.y, 100 - 10 * font->Ascender(), 1e-3);
}

TEST_F(FontTest, AnOutlineEnclosesTheAreaThatTheBitmapCovers)
{
    const std::vector<shapes::Outline> ring = font->Outlines(U'O', 16);
    ASSERT_EQ(ring.size(), 2u);
    const float outer = shapes::SignedArea(ring[0]);
    const float hole = shapes::SignedArea(ring[1]);
    // The hole winds the other way round, so its area has the opposite sign and adding the two
    // leaves the area of the ink.
    EXPECT_LT(outer * hole, 0);

    const GlyphBitmap bitmap = font->Rasterize(U'O', 200);
    const double covered = std::accumulate(bitmap.coverage.begin(), bitmap.coverage.end(), 0.0) / 255;
    // Outline areas are for a font size of 1, hence the factor of 200 × 200 to reach pixels.
    // Dividing by 255 turns coverage into whole pixels.
    EXPECT_NEAR((outer + hole) * 200 * 200, covered, covered * 0.03);
}

TEST_F(FontTest, TheAtlasKeepsGlyphsApartAndMakesRoomWhenItIsFull)
{
    GlyphAtlas atlas(64);
    std::vector<Rectangle> taken;
    char32_t letter = U'A';
    // The glyph is requested before IsFull() is asked, so the loop ends with `letter` at the first
    // one that found no room. It is requested again after the fresh start.
    for (Rectangle uv; uv = atlas.Find(*font, letter, 24, 0).uv, !atlas.IsFull(); ++letter) {
        EXPECT_EQ(uv.Intersection({0, 0, 1, 1}), uv);
        for (const Rectangle& other : taken)
            EXPECT_TRUE(uv.Intersection(other).IsEmpty());
        taken.push_back(uv);
    }
    // A full atlas still returns the glyphs that it holds, at their old places.
    EXPECT_EQ(atlas.Find(*font, U'A', 24, 0).uv, taken.at(0));

    atlas.StartAfresh();
    EXPECT_FALSE(atlas.Find(*font, letter, 24, 0).uv.IsEmpty());
}

TEST_F(FontTest, AMissingOrDamagedFontIsReportedByName)
{
    DefineFile("fonts/Damaged.otf", "no font at all");
    for (const char* name : {"fonts/Damaged", "fonts/Missing"})
        EXPECT_THAT(Use<Assets>().Load<Font>(name).Message(), testing::HasSubstr(name));
}

} // namespace
