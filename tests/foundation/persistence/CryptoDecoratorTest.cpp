/*
 * Checks the encrypting layer over the saved preferences from both sides. Values are written
 * through one view and inspected through the other, since both work on the same store: the plain
 * view sees hashed names and encrypted texts where the encrypting one sees the real ones. Damaged
 * values are planted through the plain view.
 */
#include "foundation/persistence/CryptoDecorator.h"
#include "foundation/persistence/Encodings.h"
#include "foundation/persistence/SaveFactory.h"
#include "support/SceneTest.h"

#include <numeric>

using namespace VLM::Pelmo;

namespace {

class CryptoDecoratorTest : public SceneTest {
protected:
    IPlayerPrefs& plain = SaveFactory::SaveFile();
    IPlayerPrefs& crypted = SaveFactory::CryptedSaveFile();
};

// The expected texts were made with `openssl dgst -sha1`, `openssl kdf PBKDF2` and `openssl enc -aes-256-cbc`, from the
// password and the salt in config.lua. So this also fails when a change there would cost the players their points.
TEST_F(CryptoDecoratorTest, TheStoredFormIsRightByteForByte)
{
    crypted.SetFloat("balance_points", 1234.5f);
    EXPECT_EQ(plain.GetString("VIeZhsinYQl6GhDMxrLjh+Pwpy8=", ""), "90hLH8jhfnbeER+fn4k45w==");
    // The readable name must not appear in the store, only its hash.
    EXPECT_FALSE(plain.HasKey("balance_points"));
    EXPECT_EQ(crypted.GetFloat("balance_points", 0), 1234.5f);

    CryptoDecorator(plain, "secret", false).SetString("name", "Grüße 🎡");
    EXPECT_EQ(plain.GetString("aumZVSoNLcoU1i4ryLdk03ex3Ww=", ""), "oj7LD5Lsp93eGycEKnmGSp1lkj20PpYK2PWTE9ULA4s=");
}

TEST_F(CryptoDecoratorTest, EveryCodeUnitSurvivesTheScramble)
{
    // One string with all 65536 code units, including halves of surrogate pairs that are no valid
    // characters on their own.
    std::u16string units(0x10000, 0);
    std::iota(units.begin(), units.end(), 0);
    const std::string text = FromUtf16(units);
    // Makes sure that the conversion itself loses nothing; otherwise a failure below would say
    // little about the encryption.
    ASSERT_TRUE(ToUtf16(text) == units);

    crypted.SetString("all", text);
    crypted.SetString("none", "");
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole string.
    EXPECT_TRUE(crypted.GetString("all", "") == text);
    EXPECT_EQ(crypted.GetString("none", "default"), "");
}

TEST_F(CryptoDecoratorTest, AValueThatDoesNotDecryptIsLoggedAndGivesTheDefault)
{
    // An absent key gives the default without an error, as the first count of one below would
    // otherwise be two.
    EXPECT_EQ(crypted.GetInt("balance_points", 100), 100);

    for (const char* damaged :
         {"", "not Base64!", "90hLH8jh", "90hL=8jhfnbeER+fn4k45w==", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        // Written under the hashed name, which is where the encrypting view looks for it.
        plain.SetString(CryptoDecorator::Sha1Hash("balance_points"), damaged);
        EXPECT_EQ(crypted.GetInt("balance_points", 100), 100) << damaged;
        EXPECT_EQ(log.TakeErrors("balance_points"), 1) << damaged;
    }

    crypted.SetInt("balance_points", 7);
    const CryptoDecorator stranger(plain, "another password", true);
    // The name is hashed without the password, so a different password still finds the key but
    // cannot read its value.
    EXPECT_TRUE(stranger.HasKey("balance_points"));
    EXPECT_EQ(stranger.GetInt("balance_points", 100), 100);
    log.TakeErrors("balance_points");
}

TEST_F(CryptoDecoratorTest, DeletingAKeySparesThePlainOneAndDeletingAllDoesNot)
{
    // The two entries lie side by side in one store, one under "k" and one under its hash.
    // Deleting by name therefore hits just one of them, while deleting all empties the store for
    // both views.
    plain.SetInt("k", 1);
    crypted.SetInt("k", 2);
    crypted.DeleteKey("k");
    EXPECT_FALSE(crypted.HasKey("k"));
    EXPECT_TRUE(plain.HasKey("k"));
    crypted.DeleteAll();
    EXPECT_FALSE(plain.HasKey("k"));
}

} // namespace
