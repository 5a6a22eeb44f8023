/*
 * Follows the choice of the language over several starts of the game, and then the look-ups that
 * depend on it. A remembered language outlasts a restart, so the order of the calls to startOn
 * within a test matters. Localization and Loca read the same loaded texts but treat a missing or
 * blank one differently.
 */
#include "foundation/localization/Localization.h"
#include "engine/localization/Terms.h"
#include "engine/platform/Platform.h"
#include "foundation/localization/Loca.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class LocalizationTest : public SceneTest {
protected:
    /// The language that the game starts in on such a device.
    std::string startOn(const char* locale)
    {
        Restart();
        // The files are defined anew after each restart and before the first access to the
        // instance, which loads them. English has all three keys and the others just "hat", so
        // falling back can be seen.
        DefineFile("localization/English/test.xml", R"(<r><string name="hat">Hat</string>
            <string name="rare">Rare</string><string name="blank"/></r>)");
        DefineFile("localization/German/test.xml", R"(<r><string name="hat">Hut</string></r>)");
        DefineFile("localization/Italian/test.xml", R"(<r><string name="hat">Cappello</string></r>)");
        Use<Platform>().SetLocale(locale);
        return Localization::Instance().getCurrentLoadedLanguage();
    }
};

TEST_F(LocalizationTest, TheRememberedLanguageWinsOverTheDevices)
{
    EXPECT_EQ(startOn("de_AT.UTF-8"), "German");
    // German was remembered at the start before, so the English device no longer counts.
    EXPECT_EQ(startOn("en_GB"), "German");
    // A language without texts is refused.
    EXPECT_FALSE(Localization::Instance().switchLanguage("Klingon"));
    EXPECT_TRUE(Localization::Instance().switchLanguage("English"));
    EXPECT_EQ(startOn("de_DE"), "English");
}

TEST_F(LocalizationTest, AnUnknownDeviceLanguageGivesTheDefaultAndAnItalianDeviceForgetsThatOnce)
{
    EXPECT_EQ(startOn("fi_FI"), "English");
    // The default that the Finnish device led to was remembered like a real choice, and so it
    // beats the German device.
    EXPECT_EQ(startOn("de_DE"), "English");
    // An Italian device drops the remembered language, but a single time: the German chosen next
    // survives another start on the same device.
    EXPECT_EQ(startOn("it_IT"), "Italian");
    Localization::Instance().switchLanguage("German");
    EXPECT_EQ(startOn("it_IT"), "German");
}

TEST_F(LocalizationTest, BothLookUpsShareTheLanguageAndFallBack)
{
    startOn("de_DE");
    const Localization& texts = Localization::Instance();
    EXPECT_EQ(texts.getString("hat"), "Hut");
    EXPECT_EQ(Loca::Get("hat", true), "Hut");
    // German lacks this key, so the English text steps in before any error text does.
    EXPECT_EQ(texts.getString("rare"), "Rare");
    EXPECT_EQ(texts.getString("absent"), "ERR:unknown_string");
    EXPECT_EQ(texts.s("absent", "x"), "x");
    // A blank text counts as found, so the given fallback is not used. Loca marks the same key
    // with an exclamation mark instead.
    EXPECT_EQ(texts.s("blank", "x"), "");
    EXPECT_EQ(Loca::Get("blank", true), "!blank");
    EXPECT_EQ(Loca::Get("absent", false), "absent");
}

TEST_F(LocalizationTest, ASecondOneRemovesItsObjectAndLeavesTheLanguage)
{
    startOn("de_DE");
    // The second one differs in its default language, which would show if it took effect before
    // being removed.
    Load(
        R"(return { Object "Second" { Localization { rememberCurrentLanguage = false, defaultLanguage = "Italian" } } })");
    Step();
    EXPECT_EQ(FindObject("Second"), nullptr);
    EXPECT_EQ(Localization::Instance().Name(), "XMLOCALIZATION");
    EXPECT_EQ(Loca::Get("hat"), "Hut");
}

TEST_F(LocalizationTest, WithoutAnyTextsEveryLookUpGivesItsFallback)
{
    // The placed component has to be loaded before the first call of Instance, so that its
    // directory is used and not that of one made on demand.
    Load(R"(return { Object "Texts" { Localization { directoryInResources = "nowhere" } } })");
    EXPECT_EQ(Localization::Instance().getCurrentLoadedLanguage(), "none");
    EXPECT_EQ(Localization::Instance().s("Settings/game"), "ERR:unknown_string");
}

} // namespace
