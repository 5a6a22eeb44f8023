/*
 * Covers helpers that need no scene: commands, angle and rounding arithmetic, colours, seasons, a
 * dictionary of collections and a property copier. The tests share no state; local types record
 * what the helpers call, in a journal or a counter.
 */
#include "foundation/core/CollectionDictionary.h"
#include "foundation/core/ColorX.h"
#include "foundation/core/Command.h"
#include "foundation/core/DateTimeSeasons.h"
#include "foundation/core/MathfX.h"
#include "foundation/core/PropertyCopier.h"

#include <gmock/gmock.h>

using namespace VLM::Utility::Command;
using engine::Color;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Note : IUndoableCommand {
    Note(std::string& journal, std::string name) : journal(journal), name(std::move(name)) {}
    void Execute() override { journal += "+" + name; }
    void Undo() override { journal += "-" + name; }

    std::string& journal;
    std::string name;
};

TEST(CommandTest, AMacroRunsItsSharedListForwardsAndUndoesItBackwards)
{
    std::string journal;
    const auto note = [&](const char* name) { return std::make_shared<Note>(journal, name); };
    const auto list = std::make_shared<UndoableMacroCommand::List>();
    // The macro is built while the list is still empty and filled through the shared pointer
    // afterwards, so it has to read the list when it runs and not copy it here.
    UndoableMacroCommand macro(list);
    *list = {note("a"), std::make_shared<UndoableMacroCommand>(UndoableMacroCommand::List{note("b"), note("c")})};

    macro.Execute();
    macro.Undo();
    // The nested macro counts as one entry but reverses its own part as well, which gives c before
    // b in the undo.
    EXPECT_EQ(journal, "+a+b+c-c-b-a");
}

TEST(MathfXTest, AnglesWrapIntoHalfOpenRanges)
{
    EXPECT_EQ(MathfX::rest(-30, 360), 330);
    // Adding 360 to such a tiny negative number rounds to 360 exactly in a float, which would lie
    // outside the range; the result has to stay below it.
    EXPECT_LT(MathfX::rest(-1e-6f, 360), 360);
    EXPECT_EQ(MathfX::angleDistance(10, 350), 20);
    EXPECT_EQ(MathfX::angleDistance(350, 10), -20);
    // The range includes -180 but not 180, so opposite directions give the negative value. In the
    // lines above, 10 - 350 = -340 wraps to 20.
    EXPECT_EQ(MathfX::angleDistance(180, 0), -180);
}

TEST(MathfXTest, ClampAngleHandlesLimitsAroundZero)
{
    // The range from 300 to 60 runs through zero, so 350 and 20 are both inside and stay, while
    // 280 is raised to 300 and 80 lowered to 60.
    for (const auto& [angle, clamped] : std::map<float, float>{{350, 350}, {280, 300}, {20, 20}, {80, 60}, {100, 300}})
        EXPECT_EQ(MathfX::ClampAngle(angle, 300, 60), clamped) << angle;
    EXPECT_EQ(MathfX::ClampAngle(200, 100, 170), 170);
}

TEST(MathfXTest, HalvesRoundToTheEvenNeighbour)
{
    // The exact results are 2.5 and 7.5, which go to 2 and 8. The second input lies beyond the
    // source range of 0 to 2 and is extrapolated, not clamped.
    EXPECT_EQ(IntExtensions::MapRange(1, 0, 2, 0, 5), 2);
    EXPECT_EQ(IntExtensions::MapRange(3, 0, 2, 0, 5), 8);

    const std::array colors{Color::Red, Color::Green, Color::Blue, Color::White};
    // With four colours the positions are 0.5, 1.5 and 3.5. They round to 0, 2 and 4, and index 4
    // wraps around to the first colour.
    EXPECT_EQ(ColorX::hardLerpColors(colors, 0.125f), Color::Red);
    EXPECT_EQ(ColorX::hardLerpColors(colors, 0.375f), Color::Blue);
    EXPECT_EQ(ColorX::hardLerpColors(colors, 0.875f), Color::Red);
}

TEST(SeasonsTest, SeasonsChangeOnFixedDaysOfTheCommonYear)
{
    using namespace std::chrono;
    using enum DateTimeSeasons::SEASON;
    // Each pair is the last day of one season and the first of the next, counted from 1 in a year
    // of 365 days: day 80 is 21 March.
    const std::map<int, DateTimeSeasons::SEASON> seasonOfDay{{79, WINTER},  {80, SPRING}, {171, SPRING}, {172, SUMMER},
                                                             {265, SUMMER}, {266, FALL},  {354, FALL},   {355, WINTER}};
    for (const auto& [day, season] : seasonOfDay) {
        EXPECT_EQ(DateTimeSeasons::getSeason(sys_days{2023y / January / 1} + days{day - 1}), season) << day;
        // In a leap year the same date comes one day later in the count, so day is added in full
        // here, without the - 1 of the line above.
        EXPECT_EQ(DateTimeSeasons::getSeason(sys_days{2024y / January / 1} + days{day}), season) << day;
    }
}

TEST(CollectionDictionaryTest, KeysKeepTheOrderOfTheirFirstValue)
{
    CollectionDictionary<int, char, std::set<char>> groups;
    // Key 7 comes back after 2 but keeps its first place, and its second 'a' vanishes in the set.
    for (const auto& [key, value] : {std::pair{7, 'a'}, {2, 'b'}, {7, 'c'}, {5, 'd'}, {7, 'a'}})
        groups.Add(key, value);
    EXPECT_THAT(groups[7], ElementsAre('a', 'c'));

    EXPECT_TRUE(groups.Remove(groups.Keys()[1]));
    EXPECT_FALSE(groups.Remove(2));
    EXPECT_FALSE(groups.ContainsKey(2));
    EXPECT_THAT(groups.Keys(), ElementsAre(7, 5));
}

// Counts the calls of its setters, so a copy that wrote to the fields directly would be noticed.
struct Sign {
    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value, ++changes; }
    int Size() const { return size; }
    void SetSize(int value) { size = value, ++changes; }

    // Pairs each getter with its setter for the copier. The counter is not listed and therefore
    // not copied.
    static constexpr auto Properties()
    {
        using PropertyCopier::Property;
        return std::tuple{Property{&Sign::Text, &Sign::SetText}, Property{&Sign::Size, &Sign::SetSize}};
    }

    std::string text;
    int size = 0;
    int changes = 0;
};

TEST(PropertyCopierTest, CopiesThroughTheSettersAndNamesAMissingArgument)
{
    const Sign from{"Tango", 3};
    Sign to;
    EXPECT_TRUE(PropertyCopier::Copy(&from, &to));
    EXPECT_TRUE(PropertyCopier::Copy(&to, &to));
    // Two changes in all: the first copy called both setters once, and copying the object onto
    // itself called none.
    EXPECT_EQ(std::tie(to.text, to.size, to.changes), std::tuple("Tango", 3, 2));

    // The type is spelled out because it cannot be deduced from a null pointer.
    EXPECT_THAT(PropertyCopier::Copy<Sign>(nullptr, &to).Message(), HasSubstr("copying from"));
    EXPECT_THAT(PropertyCopier::Copy<Sign>(&from, nullptr).Message(), HasSubstr("copying to"));
}

} // namespace
