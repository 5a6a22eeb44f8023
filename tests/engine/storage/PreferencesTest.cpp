/*
 * Checks that preferences survive a restart unchanged and that a damaged file or an unwritable
 * folder loses nothing. The tests write or block the file at `path` through the fixture's `files`,
 * and count the reports in its `log`.
 */
#include "engine/storage/Preferences.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class PreferencesTest : public SceneTest {
protected:
    // Looked up at each call, so that no reference is held across Restart().
    static Preferences& preferences() { return Use<Preferences>(); }

    const std::string path = files->Folders().config + "/preferences.xml";
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAfterTheGameEnds)
{
    // Outer blanks, markup characters and a carriage return are what XML reading tends to change
    // unless they are escaped.
    const std::string text = " <a> & \"ü\"\r\n";
    preferences().SetInt("a \"key\"", -7);
    preferences().SetFloat("third", 1.0f / 3);
    preferences().SetString("text", text);
    preferences().SetString("blank", " ");
    preferences().SetInt("gone", 1);
    Restart();
    preferences().DeleteKey("gone");
    Restart();

    EXPECT_EQ(preferences().GetInt("a \"key\""), -7);
    EXPECT_EQ(preferences().GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(preferences().GetString("text"), text);
    EXPECT_EQ(preferences().GetString("blank"), " ");
    // "third" holds a float, so reading it as an int gives the default.
    EXPECT_EQ(preferences().GetInt("third", 9), 9);
    EXPECT_FALSE(preferences().HasKey("gone"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideButAPassingReadErrorIsNoDamage)
{
    // The closing root tag is missing, so even the complete entry for n is not used.
    const std::string cutOff = R"(<preferences><int name="n">4</int>)";
    ASSERT_TRUE(files->Write(path, cutOff));
    EXPECT_EQ(preferences().GetInt("n", 1), 1);
    EXPECT_EQ(log.TakeWarnings(path), 1);
    EXPECT_EQ(*files->Read(path + ".damaged"), cutOff);

    ASSERT_TRUE(files->Write(path, cutOff + "</preferences>"));
    Restart();
    files->FailAfter(1);
    EXPECT_EQ(preferences().GetInt("n", 1), 4);
}

TEST_F(PreferencesTest, AnUnwritableFolderIsReportedAndTheChangeWaits)
{
    files->SetReadOnly(true);
    preferences().SetInt("n", 4);
    preferences().Save();
    EXPECT_EQ(log.TakeErrors(path), 1);

    files->SetReadOnly(false);
    // No Save() follows the failed one, so the waiting change must still reach the file by itself.
    Restart();
    EXPECT_EQ(preferences().GetInt("n"), 4);
}

} // namespace
