/*
 * Plays the game through GameDriver and judges it by ear: a test operates a ride, works its
 * controls or keys, then records what the listener hears. Listen makes the recordings, and
 * Strength picks one tone out of them, so a song can be followed while a voice or jingle sounds
 * over it. Several expectations compare two recordings of the same run, so they do not depend on
 * absolute loudness. PutSong writes into the player's folder, and the tests restart the game after
 * it, before they look for the song.
 */
#include "audio/library/SoundClipManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/World.h"
#include "engine/storage/FileSystem.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/security/RideSecurityManager.h"
#include "support/Listening.h"
#include "support/Trips.h"

#include <malloc.h>
#include <numeric>

#include <complex>

using namespace engine;
using namespace rides;

namespace {

/// In hertz. The horn's clip stands in for a song, and this is its lowest voice.
constexpr float SongTone = 311;
// The hum lies far from the song's 311 Hz, so the song can still be measured while the microphone
// is held.
constexpr float VoiceTone = 1000;

/// The amplitude of one tone in the left ear.
float Strength(const Recording& heard, float hertz)
{
    // This is a single term of a Fourier transform. A sine of amplitude A adds up to A * n / 2
    // over n samples, hence the factor 2 on return. An empty recording would give 0 / 0, a NaN,
    // which fails the comparisons made with it.
    std::complex<double> sum;
    for (std::size_t i = 0; i < heard.left.size(); ++i)
        sum += static_cast<double>(heard.left[i]) *
               std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(i) / AudioDevice::MemoryRate);
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(heard.left.size()));
}

Recording Listen(GameDriver& game, float seconds = 0.3f)
{
    // The wait lets a change just made settle. The first Take is called to drop what was recorded
    // until then, so the second returns just the span asked for. A call thus uses up 0.2 s more
    // than its argument.
    game.Wait(0.2f);
    Recording::Take();
    game.Wait(seconds);
    return Recording::Take();
}

/// An Ogg file with another serial number, as each of several joined ones needs. The offsets are those of RFC 3533.
std::string Renumbered(std::string ogg, char serial)
{
    // Unsigned, because table entries above 127 would otherwise count as negative lengths.
    auto* const bytes = reinterpret_cast<unsigned char*>(ogg.data());
    // The input must be whole pages back to back, as the next page is found from the lengths
    // alone. The body sets end before the loop's step reads it.
    for (unsigned char *page = bytes, *end; page < bytes + ogg.size(); page = end) {
        // Byte 26 counts the entries of the length table that starts at byte 27. With two entries,
        // 255 and 40, the body starts at byte 29 and the page ends at 29 + 295 = 324.
        unsigned char* const body = page + 27 + page[26];
        end = body + std::accumulate(page + 27, body, 0);
        // Sets the lowest byte of the serial number and leaves the other three alone, which is
        // enough to tell the copies apart.
        page[14] = serial;
        // The checksum covers the whole page with its own field taken as zero, so the field is
        // cleared first, and the new serial must already be in place.
        std::fill_n(page + 22, 4, 0);
        std::uint32_t checksum = 0;
        for (const unsigned char* byte = page; byte < end; ++byte) {
            // Bits go in from the top, highest first. The shift by 31 yields 0 or 1, so the
            // multiplication applies the polynomial just when a set bit drops out.
            checksum ^= std::uint32_t{*byte} << 24;
            for (int bit = 0; bit < 8; ++bit)
                checksum = checksum << 1 ^ (checksum >> 31) * 0x04C11DB7;
        }
        // Stored lowest byte first: 0x11223344 becomes 44 33 22 11.
        for (int i = 0; i < 4; ++i)
            page[22 + i] = static_cast<unsigned char>(checksum >> 8 * i);
    }
    return ogg;
}

/// Copies a baked sound into the player's folder, joined to itself so many times.
void PutSong(std::string_view name, std::string_view sound, int times)
{
    const std::string once = *Use<ContentFiles>().Read(fmt::format("sound/{}.ogg", sound));
    std::string bytes;
    // The copies get the serials 0 to times - 1, so no two neighbours in the joined file share
    // one.
    for (int i = 0; i < times; ++i)
        bytes += Renumbered(once, static_cast<char>(i));
    ASSERT_TRUE(
        Use<FileSystem>().Write(fmt::format("{}/MZ8/Music/{}", Use<FileSystem>().Folders().documents, name), bytes));
}

/// One ride on nothing under the fairground's display, so that all that is heard is the ride's. Another may stand
/// out of earshot.
GameSetup Alone(float voiceSeconds = 60, bool farRide = false)
{
    // Both arguments are captured by value, because the lambda runs after this function has
    // returned. Doubled braces are fmt's way to write single ones; the far ride's text is an
    // argument and needs no doubling.
    return {.scene = "Alone", .listen = true, .prepare = [voiceSeconds, farRide](World& world) {
                Use<ContentFiles>().Define(
                    "scenes/Alone.lua",
                    fmt::format(R"(
                    local rides = require "kit.rides"
                    return {{ Object "Settings" {{ KLT4SettingsBundleFactory {{}} }}, require "scenes.Globals",
                        require "display" {{ fairground = true }}, (rides.place "tango"), {} }})",
                                farRide ? R"((rides.place("dandelion", { position = { 400, 0, 0 } })))" : ""));
                // The default of 60 s outlasts the holds in these tests, while a short voice ends
                // during one and leaves its echo to be heard.
                world.Provide(std::make_shared<Microphone>(HummingMicrophone(VoiceTone, voiceSeconds)));
            }};
}

// The default ride is looked up at each call, so it is also right after a restart. Where two rides
// are loaded, the caller names one. Without a tab the display stays as it opens.
void Enter(GameDriver& game, std::string_view tab = {}, Ride* ride = FindLoaded<Ride>())
{
    ActiveRideRegistrar::Instance().SetActiveRide(ride);
    game.Wait(1.5f);
    if (tab.empty())
        return;
    game.Click(fmt::format("Rail/{}", tab));
    game.Wait(0.5f);
}

TEST(DiscJockeyTest, AMotorsPitchFollowsItsSliderAndTheMasterVolumeScalesIt)
{
    GameDriver game(Alone());
    Enter(game);
    FindLoaded<RideSecurityManager>()->ForceRideSecure();
    game.Wait(4);
    // The hum is at 320 Hz at full speed, and would be at 30 % of that at rest.
    for (const float speed : {0.5f, 1.0f}) {
        game.Slide("MAIN_ENGINE/Slider", speed);
        game.Wait(8);
        const Recording heard = Listen(game, 0.1f);
        // At half speed the tone sought is 320 * 0.65 = 208 Hz, at full speed 320 Hz.
        EXPECT_GT(Strength(heard, 320 * (0.3f + 0.7f * speed)), heard.Left() * 0.6f) << speed;
    }
    const float full = Listen(game, 2).Level();
    Use<Audio>().SetMasterVolume(0.25f);
    EXPECT_NEAR(Listen(game, 2).Level() / full, 0.25f, 0.02f);
}

TEST(DiscJockeyTest, ThePlayersSongPlaysBesideADamagedOneDucksForJingleAndVoiceAndIsFollowedByOurs)
{
    GameDriver game(Alone());
    // Twelve copies must last beyond the fifth measurement, about 5.5 s after Play, yet be over
    // some 7 s later, when another song is expected.
    PutSong("My #1 song.ogg", "machines/horn", 12);
    // Has the mark that starts a page but no page after it, so it must be left out of the list
    // without harming its neighbour.
    ASSERT_TRUE(Use<FileSystem>().Write(Use<FileSystem>().Folders().documents + "/MZ8/Music/Bad.ogg", "OggS"));
    game.Restart();
    Enter(game, "Music");
    EXPECT_TRUE(game.Shows("My #1 song"));
    EXPECT_FALSE(game.Shows("Bad"));
    game.Click("Music tab/Play");
    const auto song = [&] { return Strength(Listen(game, 0.5f), SongTone); };
    const float full = song();
    EXPECT_GT(full, 0.01f);

    game.Hold("Microphone");
    EXPECT_NEAR(song() / full, 0.2f, 0.03f);
    game.Release("Microphone");
    EXPECT_NEAR(song() / full, 1, 0.05f);
    game.Press("Jingle8"); // The siren, which stays above the song's tone.
    EXPECT_NEAR(song() / full, 0.2f, 0.03f);
    game.Wait(2);
    EXPECT_NEAR(song() / full, 1, 0.05f);

    game.Wait(7);
    // The song's own tone has faded, yet the level shows that music goes on.
    EXPECT_LT(song() / full, 0.3f);
    EXPECT_GT(Listen(game, 1).Level(), 0.01f);
}

TEST(DiscJockeyTest, TheEffectsShiftAndEchoTheVoice)
{
    // The voice lasts 0.6 s. The first Listen takes 0.35 s and the wait 0.25 s, so the second
    // Listen hears what remains after the voice: an echo or nothing.
    GameDriver game(Alone(0.6f, true));
    Ride* const tango = Ride::WithId(std::string(RideIdPrefix) + "tango");
    Enter(game, "Microphone", tango);
    game.Slide("Pitch amount", 1);
    // The plain voice goes first, so that the second round also proves that the effects come back
    // after it.
    for (const bool effects : {false, true}) {
        game.HoldOn(effects ? "Talk/Speak with effects" : "Talk/Speak");
        EXPECT_NEAR(Listen(game, 0.15f).Frequency() / VoiceTone, effects ? 2 : 1, 0.1f);
        game.Wait(0.25f);
        EXPECT_EQ(Listen(game).Level() > 0.005f, effects) << "after the voice has ended";
        game.ReleasePointer();
        // The plain voice has switched the echo off for itself, which must not become the operator's choice.
        for (Ride* ride : FindAllLoaded<Ride>())
            Enter(game, {}, ride);
        // The loop may have ended on the far ride, so the tango is made the active one again.
        Enter(game, {}, tango);
    }
}

TEST(DiscJockeyTest, LeavingEndsWhatIsHeldAndEnteringAgainRestoresTheKeys)
{
    GameDriver game(Alone());
    // Each key comes twice with the other in between, so the second turn shows that leaving has
    // not disabled it.
    for (const char* key : {"Horn", "Microphone", "Horn", "Microphone"}) {
        Enter(game);
        game.Hold(key);
        EXPECT_GT(Listen(game).Level(), 0.01f) << key;
        // The key is still down here, so the silence must come from leaving and not from the
        // release.
        ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
        EXPECT_LT(Listen(game).Level(), 0.001f) << key;
        game.Release(key);
    }
    for (int visit = 0; visit < 2; ++visit) {
        Enter(game);
        game.Press("Jingle8");
        EXPECT_GT(Listen(game).Level(), 0.01f);
        ActiveRideRegistrar::Instance().SetActiveRide(nullptr);
        game.Wait(3);
    }
}

TEST(DiscJockeyTest, ATicketHasACrowdJinglesAHornAndAWordOnTheMissingMicrophone)
{
    // No microphone is provided here, unlike in Alone, and the notice at the end depends on that.
    GameDriver game({.scene = "Ticket/tango", .listen = true});
    ASSERT_TRUE(Arrives(game, "GUI_Mobile"));
    game.Wait(3);
    const float crowd = Listen(game).Level();
    EXPECT_GT(crowd, 0.001f);

    game.Click("Rail/Jingles");
    game.Wait(0.5f);
    game.HoldOn("Jingles tab/Horn");
    EXPECT_GT(Listen(game).Level(), 2 * crowd);
    game.ReleasePointer();
    EXPECT_LT(Listen(game).Level(), 2 * crowd);
    game.Click("Siren");
    EXPECT_GT(Listen(game).Level(), 2 * crowd);

    game.Click("Rail/Microphone");
    game.Wait(0.5f);
    game.Click("Talk/Speak");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("No microphone"); }, 2));
}

TEST(DiscJockeyTest, ATenMinuteSongAddsLessThanFiveMegabytes)
{
    GameDriver game(Alone());
    PutSong("Long.ogg", "songs/Full Throttle", 8);
    game.Restart();
    Enter(game, "Music");
    // Large blocks are mapped apart from the heap and counted in hblkhd, so both figures are
    // needed. As doubles, their difference may be negative.
    const auto allocated = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    Recording::Take();
    const double before = allocated();
    game.Click("Music tab/Play");
    EXPECT_GT(Listen(game, 1).Level(), 0.01f);
    // Makes sure the memory limit is tested on a long song. Even at 8,000 two-byte samples a
    // second, 600 s of decoded sound would fill 9.6 MB.
    EXPECT_GT(SoundClipManager::Instance().AvailableSongs().front()->Length(), 600);
    EXPECT_LT(allocated() - before, 5e6);
}

TEST(DiscJockeyTest, TheWorkshopsOlderListLoopsItsSirenUntilThatIsSwitchedOff)
{
    GameDriver game({.scene = "Workshop", .listen = true});
    game.Click("Show Jingles");
    game.Wait(5);
    game.Click("Jingle list/Siren");
    game.Wait(3);
    const float looping = Listen(game).Level();
    game.Click("Jingle list/Siren");
    // Had the siren ended by itself, this click would start it again and the level would not
    // halve.
    EXPECT_LT(Listen(game).Level(), looping / 2);
}

} // namespace
