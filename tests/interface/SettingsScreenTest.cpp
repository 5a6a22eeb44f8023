/*
 * Puts made-up settings behind the settings screen and checks what it shows, when it applies a
 * choice and when it saves one. The settings count how often they are applied, and the test keeps
 * pointers to the same objects that the screen works on. The bundle is injected before the screen
 * is loaded, since the screen builds its tabs and rows from it.
 */
#include "engine/storage/Preferences.h"
#include "foundation/settings/KLT4SettingsBundle.h"
#include "interface/DisplayTest.h"
#include "interface/panels/settings/SettingSetters.h"

using namespace engine;

namespace {

// Gives any kind of setting an id and a counter. Further arguments go on to the base, and the id
// "hidden" alone makes a setting that the user may not choose.
template <class Base>
struct Counted : Base {
    template <class... Arguments>
    explicit Counted(std::string id, Arguments... arguments) : Base(arguments...), id(std::move(id))
    {
    }
    std::string ID() const override { return id; }
    bool UserChoosable() const override { return id != "hidden"; }
    void Apply() override { ++applied; }

    std::string id;
    int applied = 0;
};

struct Levels : Counted<LevelBasedSetting> {
    Levels(std::string id, std::size_t count) : Counted(std::move(id)), count(count) {}
    // Makes `count` levels that are all called "Low", since only their number matters here.
    std::vector<std::string> AvailableLevels() const override { return {count, "Low"}; }

    std::size_t count;
};

// Hands out the same shared settings on every call, so the tests can watch the objects that the
// screen got.
struct Category : AbstractSettingsCategory {
    Category(std::string id, SettingList list) : id(std::move(id)), list(std::move(list)) {}
    std::string ID() const override { return id; }
    SettingList generateSettings() const override { return list; }

    std::string id;
    SettingList list;
};

struct Bundle : ISettingsBundle {
    const CategoryList& SettingCategories() const override { return categories; }

    CategoryList categories;
};

class SettingsScreenTest : public DisplayTest {
protected:
    SettingsScreenTest()
    {
        number->Value = 1.5f;
        five->SelectedLevel = 1;
        // Far beyond the six levels there are. The screen must cope with it and leave it as it is.
        six->SelectedLevel = 99;
        const auto hidden = std::make_shared<Counted<BoolBasedSetting>>("hidden");
        const auto bundle = std::make_shared<Bundle>();
        // "game" holds nothing that may be chosen, so it should get no tab.
        bundle->categories = {std::make_shared<Category>("game", SettingList{hidden}),
                              std::make_shared<Category>("graphics", SettingList{five, hidden, six, number, none}),
                              std::make_shared<Category>("audio", SettingList{flag})};
        KLT4SettingsBundleFactory::Instance();
        GlobalSettingBundle::Instance().InjectBundle(bundle);
        Load("return { require('kit.ui').canvas { require 'display.settings'() } }");
        Step(2);
    }

    template <class T>
    using Shared = std::shared_ptr<T>;
    Shared<Levels> five = std::make_shared<Levels>("five", 5);
    Shared<Levels> six = std::make_shared<Levels>("six", 6);
    Shared<Counted<FloatBasedSetting>> number = std::make_shared<Counted<FloatBasedSetting>>("number", 1.f, 2.f);
    // A range without any width, which would divide by zero if the share were worked out
    // carelessly.
    Shared<Counted<FloatBasedSetting>> none = std::make_shared<Counted<FloatBasedSetting>>("none", 0.f, 0.f);
    Shared<Counted<BoolBasedSetting>> flag = std::make_shared<Counted<BoolBasedSetting>>("flag");
};

TEST_F(SettingsScreenTest, ItShowsWhatMayBeChosenAndWritesNothingBack)
{
    EXPECT_EQ(Texts("Categories"), "Graphics Sound");
    // Eight children for the four settings that may be chosen; the hidden one adds none.
    EXPECT_EQ(Get("graphics content/Viewport/Content").GetTransform().ChildCount(), 8);
    // Five levels still get a button each, while six go into a dropdown.
    EXPECT_EQ(Get("five").FindAllInChildren<ui::Button>().size(), 5u);
    EXPECT_EQ(Get("six").FindInChildren<ui::Dropdown>()->Options().size(), 6u);
    // The share is taken of the maximum: 1.5 of 2 is 75. Measured from the minimum of 1 it would
    // be 50.
    EXPECT_EQ(Texts("number/Share"), "75");
    EXPECT_EQ(Texts("none/Share"), "0");

    Get<ui::Button>("Categories/audio").OnClick.Raise();
    EXPECT_TRUE(Get("flag").IsActive() && !Get("five").IsActive());
    Get<ui::Button>("Categories/graphics").OnClick.Raise();
    // Neither building the screen nor changing tabs may apply a setting, or the out-of-range 99
    // would be replaced just by looking.
    EXPECT_EQ(five->applied + six->applied + number->applied + none->applied + flag->applied, 0);
    EXPECT_EQ(number->Value, 1.5f);
    EXPECT_EQ(six->SelectedLevel, 99);
}

TEST_F(SettingsScreenTest, AChoiceAppliesOnceAndIsSavedWhenTheScreenCloses)
{
    // Closing and opening once first saves level 1, and shows that a reopened screen does not
    // answer a click twice.
    Get("Settings screen").SetActive(false);
    Get("Settings screen").SetActive(true);
    const Refs<ui::Button> levels = Get("five").FindAllInChildren<ui::Button>();
    levels[2]->OnClick.Raise();
    Step(2);
    EXPECT_EQ(five->applied, 1);
    EXPECT_TRUE(levels[2]->IsLit() && !levels[1]->IsLit());
    // While the screen is open the saved value is still the old one; closing it writes the new
    // level 2.
    EXPECT_EQ(Use<Preferences>().GetInt("setting_five", -1), 1);

    Get("Settings screen").SetActive(false);
    EXPECT_EQ(Use<Preferences>().GetInt("setting_five", -1), 2);
}

} // namespace
