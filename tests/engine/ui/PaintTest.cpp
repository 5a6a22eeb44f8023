/*
 * Checks what the interface draws by measuring its triangles. Each test hands Lua source for
 * canvas items to paint(), which leaves the resulting geometry in the shared list; coverage() then
 * sums area times opacity, either on the screen or in texture space, for comparison with plain
 * geometry. The glyph test counts vertices and batches instead. coverage() reads whatever the
 * latest paint() left behind, so paint() has to come first.
 */
#include "engine/render/DrawList.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

/// Looks at the triangles that the interface hands to the renderer.
class PaintTest : public SceneTest {
protected:
    void paint(std::string_view item)
    {
        Restart();
        Load(fmt::format("local ui = require 'kit.ui' return {{ ui.canvas {{ {} }} }}", item));
        Step();
        list.Clear();
        Use<Overlay>().OnDraw.Raise(list);
    }

    /// The sum of alpha over all triangles, in the plane of `where`.
    float coverage(Vector2 DrawVertex::*where = &DrawVertex::position) const
    {
        // Half the cross product of two edges is a triangle's area, and abs() makes the winding
        // irrelevant. The mean alpha of the corners weights it, so a soft edge counts in part:
        // alphas of 1, 1 and 0 add two thirds of the area.
        float sum = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t n) { return list.Vertices()[list.Indices()[i + n]]; };
            const Vector2 a = corner(1).*where - corner(0).*where;
            const Vector2 b = corner(2).*where - corner(0).*where;
            sum +=
                std::abs(a.x * b.y - a.y * b.x) / 2 * (corner(0).color.a + corner(1).color.a + corner(2).color.a) / 3;
        }
        return sum;
    }

    DrawList list;
};

TEST_F(PaintTest, ShapesCoverTheAreaThatGeometryPredicts)
{
    // Rounding the corners takes (4 - Pi) * 400, about 343, from 5000 pixels. Nested groups
    // multiply their alpha, so 0.5 * 0.5 of 10000 pixels leaves 2500.
    const struct {
        const char* item;
        float pixels;
    } cases[] = {
        {"ui.image { size = { 100, 50 }, radius = 20 }", 100 * 50 - (4 - Pi) * 20 * 20},
        {"ui.image { size = 40, radius = 999, scale = 3 }", Pi * 60 * 60},
        {"ui.image { size = { 100, 50 }, rotation = { 0, 0, 30 } }", 100 * 50},
        {"ui.image { size = 100, outline = 4 }", 100 * 100 - 92 * 92},
        {"ui.image { size = { 100, 0.2 } }", 100},
        {"ui.image { size = 100, fill = 'Vertical', fillAmount = 0.3 }", 3000},
        {"ui.image { size = 100, fill = 'Radial', fillAmount = 0.625 }", 6250},
        {"ui.image { size = { 200, 50 }, sprite = 'art/icons/star', mode = 'Fit' }", 50 * 50},
        {"ui.box { CanvasGroup { alpha = 0.5 }, ui.image { size = 100, CanvasGroup { alpha = 0.5 } } }", 2500},
        {"ui.image { size = 100, scale = 0 }, ui.picture { size = 100 }", 0},
    };
    for (const auto& [item, pixels] : cases) {
        paint(item);
        // The tolerance is relative, so the case that expects 0 has to match exactly.
        EXPECT_NEAR(coverage(), pixels, pixels * 0.005f) << item;
    }
}

TEST_F(PaintTest, ASpriteIsCroppedRepeatedOrSlicedToFillItsRectangle)
{
    // The sprite is 96 pixels square. Sliced into so low a rectangle, it loses the strip between its borders.
    for (const auto& [mode, pictures] : {std::pair("Cover", 0.2f), {"Tiled", 1.25f}, {"Sliced", 80.0f / 96}}) {
        paint(
            fmt::format("ui.image {{ size = {{ 240, 48 }}, mode = '{}', sprite = Sprite {{ texture = 'art/icons/star',"
                        "border = {{ left = 10, right = 10, top = 40, bottom = 40 }} }} }}",
                        mode));
        EXPECT_NEAR(coverage(), 240 * 48, 1) << mode;
        // Measured in texture space, the sum counts whole pictures: Cover shows 48 / 240 = 0.2 of
        // one, Tiled 240 * 48 / (96 * 96) = 1.25.
        EXPECT_NEAR(coverage(&DrawVertex::uv), pictures, 1e-3) << mode;
    }
}

TEST_F(PaintTest, NoGlyphIsLostInTheFrameInWhichTheAtlasFillsUp)
{
    paint("ui.label { text = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', fontSize = 220 }");
    // A glyph takes four vertices, so a dropped letter would lower the count. More than one batch
    // shows that the text was split along the way.
    EXPECT_EQ(list.Vertices().size(), 26u * 4);
    EXPECT_GT(list.Batches().size(), 1u);
}

} // namespace
