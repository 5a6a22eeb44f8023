#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

/// Pixels whose channels all have the value given, row by row from the bottom.
Image uniform(int width, int height, std::vector<int> values)
{
    Image image{width, height, {}};
    for (const int value : values) {
        const auto byte = static_cast<std::uint8_t>(value);
        image.pixels.push_back({byte, byte, byte, byte});
    }
    return image;
}

std::vector<int> reds(const Image& image)
{
    std::vector<int> values;
    for (const Pixel pixel : image.pixels)
        values.push_back(pixel.r);
    return values;
}

} // namespace

TEST(Image, HalvingAveragesEachTwoByTwoInItsOwnRowsAndDropsAnOddEdge)
{
    struct Case {
        Image from;
        int width, height;
        std::vector<int> values;
    };
    const Case cases[] = {
        // Rows from the bottom: the upper half must come from the upper rows.
        {uniform(2, 4, {0, 0, 8, 8, 100, 100, 200, 200}), 1, 2, {4, 150}},
        // The odd column and row on the far edges are left out.
        {uniform(3, 3, {10, 30, 255, 50, 70, 255, 255, 255, 255}), 1, 1, {40}},
        // A mean of .5 rounds up, .25 rounds down.
        {uniform(2, 2, {0, 1, 0, 0}), 1, 1, {0}},
        {uniform(2, 2, {0, 1, 1, 0}), 1, 1, {1}},
        // Along a side of 1, pairs of the other side are averaged.
        {uniform(1, 4, {10, 21, 0, 4}), 1, 2, {16, 2}},
        {uniform(5, 1, {2, 4, 6, 8, 90}), 2, 1, {3, 7}},
        {uniform(1, 1, {77}), 1, 1, {77}},
    };
    for (const Case& test : cases) {
        const Image half = test.from.Halved();
        EXPECT_EQ(half.width, test.width);
        EXPECT_EQ(half.height, test.height);
        EXPECT_EQ(reds(half), test.values) << test.from.width << "x" << test.from.height;
        for (const Pixel pixel : half.pixels)
            EXPECT_TRUE(pixel.g == pixel.r && pixel.b == pixel.r && pixel.a == pixel.r) << "each channel is averaged";
    }
}

TEST_F(SceneTest, APictureFileIsReadAtFirstUseAndGivesWayToPixelsThatWereSetBefore)
{
    const std::shared_ptr<Texture> icon = *Texture::Open("art/icons/horn");
    EXPECT_EQ(std::pair(icon->Width(), icon->Height()), std::pair(96, 96));
    const int revision = icon->Revision();
    const Image& image = icon->GetImage();
    ASSERT_EQ(std::ssize(image.pixels), 96 * 96);
    EXPECT_EQ(icon->Revision(), revision) << "reading the file is no change that a copy must follow";
    const auto clear = std::ranges::find(image.pixels, 0, &Pixel::a);
    ASSERT_NE(clear, image.pixels.end());
    EXPECT_NE(*clear, Pixel{}) << "clear pixels take the colour of the others";

    const std::shared_ptr<Texture> painted = *Texture::Open("art/icons/horn");
    painted->SetImage(Image::Filled(2, 1, Color::Black));
    EXPECT_EQ(painted->GetImage().pixels, Image::Filled(2, 1, Color::Black).pixels);
}
