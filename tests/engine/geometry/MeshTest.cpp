/*
 * Writes Lua mesh descriptions to files, loads them as Mesh assets and inspects the geometry or
 * the fault message. It covers what nested groups hand down to their shapes and how a bad
 * description is located.
 */
#include "engine/geometry/Mesh.h"
#include "engine/scene/Assets.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class MeshTest : public SceneTest {
protected:
    Result<std::shared_ptr<Mesh>> Read(const std::string& lua)
    {
        // A fresh name for each description, so that an asset loaded earlier under the same name
        // cannot be returned instead.
        const std::string name = "meshes/" + std::to_string(++count);
        DefineFile(name + ".lua", lua);
        return Use<Assets>().Load<Mesh>(name);
    }

private:
    int count = 0;
};

TEST_F(MeshTest, ShapesTakeOverThePlaceColourAndSlotOfTheirGroups)
{
    // The group's turn takes z = 3 to x = 3, and its position adds 10: the centre is at 13 and the
    // size {1, 2, 4} becomes {4, 2, 1}. Colours multiply, 0.5 * 0.5 = 0.25 for green, while a slot
    // of the shape's own replaces that of the group.
    const auto mesh = Read(R"(return Mesh {
        { position = { 10, 0, 0 }, rotation = { 0, 90, 0 }, slot = "paint", color = { 1, 0.5, 1, 1 },
          Box { size = { 1, 2, 4 }, position = { 0, 0, 3 }, color = { 0.5, 0.5, 1, 1 } },
          Plane { size = 1, slot = "floor", position = { 0, 0, 3 }, uvFrom = { 2, 2 }, uvTo = { 3, 4 } } },
    })");
    ASSERT_TRUE(mesh) << mesh.Message();
    const MeshData& data = (*mesh)->Data();
    using testing::FieldsAre;
    EXPECT_THAT(data.subMeshes, testing::ElementsAre(FieldsAre("paint", 0, 36), FieldsAre("floor", 36, 6)));
    EXPECT_TRUE(Near((*mesh)->LocalBounds().Center(), {13, 0, 0}));
    EXPECT_TRUE(Near((*mesh)->LocalBounds().Size(), {4, 2, 1}));
    EXPECT_EQ(data.colors.front(), (Color{0.5f, 0.25f, 1}));
    EXPECT_THAT(data.uvs, testing::Contains(Vector2{3, 4}));
}

TEST_F(MeshTest, AFaultyDescriptionIsRefusedWithItsPlace)
{
    // Places count from 1 through nested groups: [2][1] is the first shape of the second entry.
    // The last table contains itself and would be followed without end.
    const std::pair<const char*, const char*> cases[] = {
        {"return { Box { size = 1 }, { Box { size = 1, bevle = 2 } } }", "[2][1].bevle: unknown field"},
        {"return Sphere {}", "radius: this field is required"},
        {"return Sphere { radius = 1, sides = 1000000 }", "sides: out of range"},
        {"return Blob {}", "unknown shape Blob"},
        {"return Loft { rows = { { 0, 1 }, { 0, 1, 2 } } }", "differ in length"},
        {"local loop = {} loop[1] = loop return loop", "holds itself"},
    };
    for (const auto& [lua, complaint] : cases)
        EXPECT_THAT(Read(lua).Message(), testing::HasSubstr(complaint));
}

} // namespace
} // namespace engine
