/*
 * Tests how groups of 3D elements place their children and report their own size, first one group
 * at a time from a table of cases, then nested. Positions run from the first element at the origin
 * towards negative x and y. In the nested scene a change inside travels outwards to the group
 * around it and to the body that is scaled to fit.
 */
#include "interface/console/Element3DLayoutGroup.h"
#include "support/SceneTest.h"

using namespace engine;
using VLM::Controls3D::Element3DLayoutGroup;

using Layout3D = SceneTest;

TEST_F(Layout3D, RowsColumnsAndGridsPlaceTheirElements)
{
    struct Case {
        const char* group;
        const char* sizes;
        std::vector<Vector2> places;
        Vector2 size;
    };
    // Neighbours lie half of both sizes plus the spacing apart: 0.5 + 0.1 + 0.5 = 1.1 in the first
    // row, 0.5 + 1.5 = 2 in the column. The last case checks that a grid limit of 0 still places
    // its elements.
    const Case cases[] = {
        {"spacing = 0.1", "{1, 1}, {1, 2}, {1, 1}", {{0, 0}, {-1.1f, 0}, {-2.2f, 0}}, {3.1f, 2}},
        {"mode = 'Vertical'", "{1, 1}, {1, 3}", {{0, 0}, {0, -2}}, {1, 5}},
        {"mode = 'Grid', gridLimit = 2, spacing = 0.5",
         "1, 1, 1, 1",
         {{0, 0}, {0, -1.5f}, {-1, -0.5f}, {-1, -2}},
         {2, 3}},
        {"mode = 'Grid', gridLimit = 0, gridSegmenting = 'Columns'", "1, 1", {{0, 0}, {0, -1}}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Restart();
        Load(fmt::format(R"(local row = Object "Row" {{ Element3DLayoutGroup {{ {} }} }}
            for _, size in ipairs {{ {} }} do row:add(Object {{ Element3D {{ size = size }} }}) end return row)",
                         c.group, c.sizes));
        for (int i = 0; const Vector2 place : c.places)
            EXPECT_TRUE(Near(Get<Transform>("Row").Child(i++).LocalPosition(), {place.x, place.y, 0}));
        EXPECT_NEAR(Distance(Get<Element3DLayoutGroup>().Size(), c.size), 0, 1e-5f);
    }
}

TEST_F(Layout3D, AChangeTravelsOutThroughNestedGroupsToTheDesksBody)
{
    Load(R"(local unit = Element3D { size = 1 }
        return { Object "Outer" { Element3DLayoutGroup {},
                     Object "Inner" { Element3DLayoutGroup {}, Object "A" { unit }, Object "B" { unit } },
                     Object "C" { unit } },
                 Object "Body" { PultScaler { motorenGUI = "/Outer", normalizedWidth = 2 } },
                 Object "Broken" { PultScaler { motorenGUI = "/Outer", normalizedWidth = 0 } } })");
    // Inner is 2 wide and C is 1, so their centres are 1 + 0.5 apart. Outer's 2.5 over a
    // normalized width of 2 gives the body 1.25.
    EXPECT_EQ(Get<Transform>("C").LocalPosition().x, -1.5f);
    EXPECT_EQ(Get<Transform>("Body").LocalScale(), (Vector3{1.25f, 1, 1}));
    Get("A").SetActive(false);
    // No step lies between the change and the check, so the new layout must be there at once.
    EXPECT_EQ(Get<Transform>("C").LocalPosition().x, -1);
    EXPECT_EQ(Get<Transform>("Body").LocalScale().x, 1);
    // A normalized width of 0 gives a finite scale, not a division by zero.
    EXPECT_EQ(Get<Transform>("Broken").LocalScale().x, 0.2f);
}
