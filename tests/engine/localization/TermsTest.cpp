/*
 * Gathers a language's terms from several XML files, one of them broken, and compares the term
 * tables of the languages on offer. The first test writes its own files and judges by
 * translations, notices and logged errors. The second writes none and compares the tables it
 * finds.
 */
#include "engine/localization/Terms.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using TermsTest = SceneTest;

TEST_F(TermsTest, ALanguageIsPutTogetherFromItsFilesAndAFaultyOneCostsOnlyItsOwnTerms)
{
    DefineFile("localization/Dutch/a.xml",
               R"(<r><g><string name="go">Ga <b>nu</b> &amp; <![CDATA[<snel>]]></string></g></r>)");
    // The root is never closed, so the whole file is refused and "lost" with it.
    DefineFile("localization/Dutch/b.xml", R"(<r><string name="lost">Weg</string>)");
    DefineFile("localization/Dutch/c.xml",
               R"(<r><string name="go">Again</string><string name="stop">Halt</string></r>)");
    Terms& terms = Use<Terms>();
    std::vector<std::string> heard;
    // Translating inside the notice shows that the new table is already in place when listeners
    // hear of it.
    terms.LanguageChanged.Subscribe(nullptr, [&] { heard.emplace_back(terms.Translate("stop")); });

    EXPECT_TRUE(terms.SetLanguage("Dutch"));
    // Choosing the current language again succeeds without a second notice, hence one "Halt".
    EXPECT_TRUE(terms.SetLanguage("Dutch"));
    EXPECT_FALSE(terms.SetLanguage("../localization/German"));
    EXPECT_EQ(heard, std::vector<std::string>{"Halt"});
    EXPECT_EQ(terms.Translate("go"), "Ga nu & <snel>");
    EXPECT_EQ(terms.Find("lost"), nullptr);
    EXPECT_EQ(log.TakeErrors("localization/Dutch/b.xml"), 1);
    EXPECT_EQ(log.TakeErrors("localization/Dutch/c.xml: the term \"go\""), 1);
}

TEST_F(TermsTest, EveryLanguageOnOfferHasEveryTerm)
{
    Terms& terms = Use<Terms>();
    ASSERT_GE(terms.Languages().size(), 2u);
    for (const std::string& language : terms.Languages())
        ASSERT_NE(terms.TableOf(language), nullptr) << language;

    for (const std::string& source : terms.Languages())
        for (const std::string& target : terms.Languages())
            for (const auto& [term, text] : *terms.TableOf(source))
                EXPECT_TRUE(terms.TableOf(target)->contains(term)) << target << " lacks " << term;
}

} // namespace
