/*
 * Follows the music of rides through simulated time: which songs the library offers, which one a
 * player has on, and how jingles and the microphone lower the volume meanwhile. The fixture
 * replaces the song list with two short songs of known length, so tests can tell from the seconds
 * passed which song is due. Tests that need the player's own songs write them to the music folder
 * before a ride is loaded. The tab's tests work the same player through the toggles of the
 * display.
 */
#include "audio/jingles/JinglesController.h"
#include "audio/library/SoundClipManager.h"
#include "audio/microphone/JingleMicrophone.h"
#include "audio/music/MusicPlayer.h"
#include "audio/music/MusicPlayerTabGenerator.h"
#include "engine/audio/Microphone.h"
#include "engine/content/ContentFiles.h"
#include "engine/ui/graphics/Text.h"
#include "interface/hud/widgets/ToggleAids.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/Listening.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <stdexcept>

using namespace engine;

namespace {

/// Two songs of ours: "motor", of 2 s, and "wind", of 5 s.
class MusicTest : public SceneTest {
protected:
    MusicTest()
    {
        world->Provide(std::make_shared<Microphone>(HummingMicrophone(440)));
        DefineFile("resources/SongList.lua", R"(return ClipList { clipsList = {
            { myClip = "sound/machines/motor" }, { myClip = "sound/machines/wind" } } })");
    }

    static std::string pathOf(std::string_view name) { return fmt::format("/user/documents/MZ8/Music/{}", name); }

    void addSong(std::string_view name)
    {
        // Every added song holds the same sound, so only the names tell them apart. A failed
        // assertion leaves this function, not the test that called it.
        ASSERT_TRUE(files->Write(pathOf(name), *Use<ContentFiles>().Read("sound/machines/pump.ogg")));
    }

    MusicPlayer& addRide(std::string_view id = "ride")
    {
        Load(fmt::format(R"(return Object "{0}" {{ Ride {{ rideId = "{0}" }}, MusicPlayer {{}}, JinglesController {{}},
            JingleMicrophone {{}}, MusicTemporaryLowVolume {{}} }})",
                         id));
        Step();
        return Get<MusicPlayer>(id);
    }

    static std::string heard(const MusicPlayer& player)
    {
        // A ride may have other sources, such as those of its jingles, so the tag picks out the
        // music. The result is empty when none of it plays.
        for (const AudioSource* source : player.FindAllInChildren<AudioSource>())
            if (source->GetObject().Tag() == "ride_music_player" && source->IsPlaying())
                return std::string(source->Clip()->Name());
        return "";
    }
};

TEST_F(MusicTest, ThePlayersPlayableFilesHeadTheLibrarySortedByName)
{
    for (const char* name : {"b #1 50%?.ogg", "a.ogg.bak", "c.mp3", "folder.ogg/inside.ogg"})
        addSong(name);
    // It has the right ending and the first four bytes of an Ogg file, but no sound behind them,
    // so a look at the name or the signature is not enough to accept it.
    ASSERT_TRUE(files->Write(pathOf("broken.ogg"), "OggS and nothing else"));

    std::vector<std::string> names;
    for (const auto& song : SoundClipManager::Instance().AvailableSongs())
        names.push_back(song->Name());
    EXPECT_THAT(names, testing::ElementsAre("a", "b #1 50%?", "motor", "wind"));
}

TEST_F(MusicTest, OurSongsPlayInTurnAndResumeAfterAPauseThoughNoFolderCanBeMade)
{
    files->SetReadOnly(true);
    MusicPlayer& player = addRide();
    EXPECT_EQ(heard(player), "");
    player.Play();
    RunFor(1.5f);
    player.Pause();
    RunFor(3);
    player.Play();
    // The motor has played 1.5 of its 2 s, and the pause adds nothing. The checks thus fall at 1.9
    // s (motor), 2.2 s (wind), 6.8 s (wind, which ends at 7) and 7.2 s (motor again).
    for (const auto& [seconds, song] : {std::pair{0.4f, "motor"}, {0.3f, "wind"}, {4.6f, "wind"}, {0.4f, "motor"}}) {
        RunFor(seconds);
        EXPECT_EQ(heard(player), song);
    }
}

TEST_F(MusicTest, RandomOrderNeverRepeatsASongAndEachPlayMovesOn)
{
    MusicPlayer& player = addRide();
    player.SetPlaylistRandom(true);
    for (int i = 0; i < 6; ++i) {
        player.Play();
        // With two songs, never repeating leaves a single choice, so even a random order is
        // certain. The first call already moves on from the motor, the first in the list.
        EXPECT_EQ(heard(player), i % 2 == 0 ? "wind" : "motor");
    }
}

TEST_F(MusicTest, DeselectingThePlayingSongMovesOnAndLeavesNoTimeToCutTheNextOneShort)
{
    MusicPlayer& player = addRide();
    player.Play();
    player.RemoveSongFromSelected(0);
    EXPECT_EQ(heard(player), "wind");
    RunFor(4);
    // This takes out the last selected song, 4 s into its 5.
    player.RemoveSongFromSelected(1);
    player.Pause();
    EXPECT_EQ(heard(player), "");

    player.AddSongToSelected(1);
    player.AddSongToSelected(0);
    player.Play();
    // The song chosen first plays first, here the wind. It must still be on after 4.8 s; the one
    // second left over from its earlier play would have ended it long before.
    RunFor(4.8f);
    EXPECT_EQ(heard(player), "wind");
}

TEST_F(MusicTest, APauseDuringLoadingCancelsOnlyThatRidesSongAndAVanishedFileIsSkipped)
{
    addSong("own.ogg");
    MusicPlayer& paused = addRide("paused");
    MusicPlayer& other = addRide("other");
    other.Play();
    paused.Play();
    // No frame passes between the two calls, so the pause arrives before the song has had time to
    // load.
    paused.Pause();
    RunFor(1);
    EXPECT_EQ(heard(paused), "");
    EXPECT_EQ(heard(other), "own.ogg");

    // The library has already listed this file, so the player finds out only on trying to play it,
    // and has to go on to the next song.
    ASSERT_TRUE(files->Delete(pathOf("own.ogg")));
    paused.Play();
    RunFor(0.3f);
    EXPECT_EQ(heard(paused), "motor");
}

TEST_F(MusicTest, TheMusicStaysLowUntilTheLastReasonEndsOrTheRideGoes)
{
    MusicPlayer& player = addRide();
    auto& jingles = Get<JinglesController>();
    auto& microphone = Get<JingleMicrophone>();
    player.SetVolume(0.8f);
    // Ending what never began and playing jingles that do not exist must not touch the volume.
    microphone.EndMicrophone();
    jingles.PlayJingle(-1);
    jingles.PlayJingle(12);
    EXPECT_EQ(player.Volume(), 0.8f);

    for (int i = 0; i < 4; ++i)
        jingles.PlayJingle(i);
    microphone.StartMicrophone();
    jingles.StopJingle(0);
    RunFor(6);
    // Many reasons lower the music once, not once each: 0.8 * 0.2 = 0.16. After 6 s the jingles
    // are over and only the microphone still holds it down.
    EXPECT_FLOAT_EQ(player.Volume(), 0.16f);
    microphone.EndMicrophone();
    EXPECT_EQ(player.Volume(), 0.8f);

    jingles.PlayJingle(0);
    // The ride goes while its music is low. The next ride under the same id must find the chosen
    // 0.8, not the lowered volume.
    DestroyNow(player.GetObject());
    EXPECT_EQ(addRide().Volume(), 0.8f);
}

/// The display's music tab over a ride whose library holds "A", "B" and "C" ahead of our two songs.
class MusicTabTest : public MusicTest {
protected:
    // The songs are written before the display and the ride load, so that the tab lists them from
    // the start. The tab shows the active ride, which is why the new one is registered before the
    // last steps.
    MusicTabTest()
    {
        for (const char* name : {"A.ogg", "B.ogg", "C.ogg"})
            addSong(name);
        Load(R"(return require "display" { parts = { "display.parts.music" } })");
        player = &addRide();
        rides::ActiveRideRegistrar::Instance().SetActiveRide(player->FindComponent<rides::Ride>());
        Step(2);
    }

    ui::Toggle& song(std::string_view name)
    {
        for (ui::Toggle* toggle : songButtons())
            if (toggle->FindInChildren<ui::Text>()->GetText() == name)
                return *toggle;
        // A wrong name ends the test with that name as the message, as there is no button to
        // return.
        throw std::invalid_argument(std::string(name));
    }

    /// The place that each song's button shows, in the library's order, with "-" for none.
    std::string numbers()
    {
        std::string shown;
        for (const ui::Toggle* toggle : songButtons()) {
            const std::string& number =
                toggle->GetTransform().FindDescendant("Number")->FindComponent<ui::Text>()->GetText();
            shown += (shown.empty() ? "" : " ") + (number.empty() ? "-" : number);
        }
        return shown;
    }

    Refs<ui::Toggle> songButtons()
    {
        return Get<MusicPlayerTabGenerator>().TargetPanel()->FindAllInChildren<ui::Toggle>();
    }

    MusicPlayer* player = nullptr;
};

TEST_F(MusicTabTest, SongsAreNumberedAsChosenEitherOrderToggleSetsTheModeAndTheLastSongOutSwitchesPlayOff)
{
    Get<SetAllNoneInToggleGroup>().SetNone();
    for (const char* name : {"C", "A", "B"})
        song(name).SetOn(true);
    // The buttons stand in the order A, B, C, motor, wind, while the numbers tell the order of
    // choosing: C 1, A 2, B 3. Taking A out closes the gap, so B moves up from 3 to 2.
    EXPECT_EQ(numbers(), "2 3 1 - -");
    song("A").SetOn(false);
    EXPECT_EQ(numbers(), "- 2 1 - -");

    auto& play = Get<ui::Toggle>("Play");
    play.SetOn(true);
    for (const bool random : {true, false}) {
        Get<ui::Toggle>(random ? "At random" : "In order").SetOn(true);
        EXPECT_EQ(player->GetPlaylist().IsRandom, random);
    }

    song("B").SetOn(false);
    EXPECT_TRUE(play.IsOn());
    song("C").SetOn(false);
    EXPECT_FALSE(play.IsOn());
    EXPECT_TRUE(player->GetPlaylist().IsPaused);
}

TEST_F(MusicTest, TheMenusIntroFadesInAndTheLoopFollows)
{
    Load(R"(return require "flow.menu.music")");
    const Refs<AudioSource> sources = FindAllLoaded<AudioSource>();
    RunFor(1.5f);
    EXPECT_NEAR(sources[0]->Volume(), 0.5f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return sources[1]->IsPlaying(); }));
    // The clock starts with the test's world, so the time now is how long the intro has been
    // playing.
    EXPECT_NEAR(Time::Now(), sources[0]->Clip()->Length(), 0.1);
}

} // namespace
