#include "audio/jingles/JinglesController.h"
#include "audio/library/SoundClipManager.h"
#include "audio/microphone/JingleMicrophone.h"
#include "audio/music/MusicPlayer.h"
#include "engine/audio/Microphone.h"
#include "engine/content/ContentFiles.h"
#include "support/Listening.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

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
    player.RemoveSongFromSelected(1);
    player.Pause();
    EXPECT_EQ(heard(player), "");

    player.AddSongToSelected(1);
    player.AddSongToSelected(0);
    player.Play();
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
    paused.Pause();
    RunFor(1);
    EXPECT_EQ(heard(paused), "");
    EXPECT_EQ(heard(other), "own.ogg");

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
    microphone.EndMicrophone();
    jingles.PlayJingle(-1);
    jingles.PlayJingle(12);
    EXPECT_EQ(player.Volume(), 0.8f);

    for (int i = 0; i < 4; ++i)
        jingles.PlayJingle(i);
    microphone.StartMicrophone();
    jingles.StopJingle(0);
    RunFor(6);
    EXPECT_FLOAT_EQ(player.Volume(), 0.16f);
    microphone.EndMicrophone();
    EXPECT_EQ(player.Volume(), 0.8f);

    jingles.PlayJingle(0);
    DestroyNow(player.GetObject());
    EXPECT_EQ(addRide().Volume(), 0.8f);
}

TEST_F(MusicTest, TheMenusIntroFadesInAndTheLoopFollows)
{
    Load(R"(return require "flow.menu.music")");
    const Refs<AudioSource> sources = FindAllLoaded<AudioSource>();
    RunFor(1.5f);
    EXPECT_NEAR(sources[0]->Volume(), 0.5f, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return sources[1]->IsPlaying(); }));
    EXPECT_NEAR(Time::Now(), sources[0]->Clip()->Length(), 0.1);
}

} // namespace
