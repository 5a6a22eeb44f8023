/*
 * Pins down the text format of structured preferences and what happens when a record is absent, of
 * another type, too large or damaged. A record is a byte for the type followed by the data, low
 * byte first, in Base64. The tests work on a single key and reach it in two ways: through prefs,
 * and directly in the store below to see or plant the raw text.
 */
#include "foundation/persistence/ExtendedPrefs.h"
#include "foundation/persistence/SaveFactory.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class ExtendedPrefsTest : public SceneTest {
protected:
    std::string stored() const { return store.GetString("k", "nothing"); }

    VLM::Pelmo::IPlayerPrefs& store = VLM::Pelmo::SaveFactory::SaveFile();
    ExtendedPrefs prefs{store};
};

TEST_F(ExtendedPrefsTest, RecordsAreRightByteForByteAndReadBack)
{
    prefs.SetVector3("k", {1, 2, 3});
    EXPECT_EQ(stored(), "AAAAgD8AAABAAABAQA=="); // 00, 00 00 80 3F, 00 00 00 40, 00 00 40 40
    EXPECT_EQ(prefs.GetVector3("k"), (Vector3{1, 2, 3}));

    // 258 is 1 * 256 + 2, so its bytes are stored as 02 01.
    prefs.SetIntArray("k", {258, -1});
    EXPECT_EQ(stored(), "AQIBAAD/////"); // 01, 02 01 00 00, FF FF FF FF
    EXPECT_THAT(prefs.GetIntArray("k"), ElementsAre(258, -1));

    prefs.SetColorArray("k", {{1, 2, 0, 3}});
    EXPECT_EQ(stored(), "BwAAgD8AAABAAAAAAAAAQEA="); // 07, then 1, 2, 0 and 3 as floats
    EXPECT_THAT(prefs.GetColorArray("k"), ElementsAre(Color{1, 2, 0, 3}));

    // Nine flags need a second byte. The first flag is the lowest bit: 1 + 4 + 128 = 133, or 85 in
    // hexadecimal, and the ninth becomes the 01. The count is stored because the bytes alone would
    // suggest sixteen flags.
    const std::vector<bool> flags{true, false, true, false, false, false, false, true, true};
    prefs.SetBoolArray("k", flags);
    EXPECT_EQ(stored(), "AgkAAACFAQ=="); // 02, 09 00 00 00, 85 01
    EXPECT_EQ(prefs.GetBoolArray("k"), flags);

    // The wheel takes two 16-bit units, so the last length is 3. A bar inside a text does no harm,
    // as the texts are cut by their lengths and not at bars.
    prefs.SetStringArray("k", {"ä|", "", "🎡c"});
    EXPECT_EQ(stored(), "AwIAAw==|ä|🎡c"); // 03, 02 00 03: the lengths count 16-bit units
    EXPECT_THAT(prefs.GetStringArray("k"), ElementsAre("ä|", "", "🎡c"));
}

TEST_F(ExtendedPrefsTest, ADefaultStandsInOnlyForAnAbsentKey)
{
    EXPECT_TRUE(prefs.GetBool("k", true));
    EXPECT_EQ(prefs.GetVector3("k", Vector3::One), Vector3::One);
    // The last two arguments are the default value and the number of times it is repeated.
    EXPECT_THAT(prefs.GetFloatArray("k", 5, 2), ElementsAre(5, 5));

    // A record of two numbers now stands where other types are expected. The key exists, so the
    // results are neutral values and empty arrays, not the defaults passed in.
    prefs.SetVector2("k", {1, 2});
    EXPECT_EQ(prefs.GetVector3("k", Vector3::One), Vector3::Zero);
    EXPECT_EQ(prefs.GetQuaternion("k", {1, 0, 0, 0}), Quaternion::Identity);
    EXPECT_EQ(prefs.GetColor("k", Color::Red), Color::Clear);
    EXPECT_TRUE(prefs.GetIntArray("k", 5, 2).empty());
    EXPECT_EQ(log.TakeErrors("k is not a Int32 array"), 1);

    // Only 1 counts as true, so a 2 reads as false although the default is true.
    store.SetInt("k", 2);
    EXPECT_FALSE(prefs.GetBool("k", true));
}

TEST_F(ExtendedPrefsTest, WhatDoesNotFitARecordIsRefused)
{
    EXPECT_FALSE(prefs.SetVector2Array("k", {}));
    EXPECT_EQ(log.TakeErrors("The Vector2 array cannot have 0 entries when setting k"), 1);
    // Each length is kept in one byte, which limits a string to 255 units.
    EXPECT_FALSE(prefs.SetStringArray("k", {"a", std::string(256, 'x')}));
    EXPECT_EQ(log.TakeErrors("Strings cannot be longer than 255 characters when setting k"), 1);
    // Both refused calls leave the store untouched, not even a partial record.
    EXPECT_EQ(stored(), "nothing");

    EXPECT_TRUE(prefs.SetStringArray("k", {std::string(255, 'x')}));
    EXPECT_THAT(prefs.GetStringArray("k"), ElementsAre(std::string(255, 'x')));
}

TEST_F(ExtendedPrefsTest, ADamagedRecordIsLoggedAndReadsAsEmpty)
{
    // Takes the reading as a function, so the same check serves arrays of different types. Each
    // damaged text has to give an empty array and exactly one logged error.
    const auto expectCorrupt = [&](std::initializer_list<const char*> texts, auto read) {
        for (const char* text : texts) {
            store.SetString("k", text);
            EXPECT_TRUE(read().empty()) << text;
            EXPECT_EQ(log.TakeErrors("Corrupt preference file for k"), 1) << text;
        }
    };
    expectCorrupt({"", "????", "AAAA"}, [&] { return prefs.GetFloatArray("k"); });
    // No bits; a count of -1; a count of two thousand million.
    expectCorrupt({"AgEAAAA=", "Av////8B", "Av///38B"}, [&] { return prefs.GetBoolArray("k"); });
    expectCorrupt({"AwIAAQ==", "|abc", "!!!!|abc", "AwIAAQ==|ab"}, [&] { return prefs.GetStringArray("k"); });

    store.SetString("k", "AgoAAAD/"); // Ten flags, and a byte for eight of them.
    // The flags without a byte read as false, and the record is still accepted, without an error.
    EXPECT_THAT(prefs.GetBoolArray("k"), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 0, 0));
}

} // namespace
