/*
 * Plays clips through a device in memory, takes back what was heard as a Recording and measures
 * its level, frequency and onset. Most tests follow one path: create a speaker with a looping
 * clip, change a setting, record for a while and compare with a level or tone known beforehand. A
 * clip whose pitch rises each second lets the frequency tell which part of it is sounding.
 * Microphone tests feed an artificial hum through the same path.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/Assets.h"
#include "support/Listening.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr int Rate = AudioDevice::MemoryRate;

class AudioTest : public SceneTest {
protected:
    AudioTest() { world->Provide(std::make_shared<Audio>(std::move(*AudioDevice::OpenMemory()))); }

    // Sources start by themselves, so tests need no call to Play. Each call makes another speaker,
    // and earlier ones go on sounding until they are stopped or run out.
    static AudioSource& play(std::shared_ptr<const AudioClip> clip, bool loop = true)
    {
        return CreateObject("Speaker").Add<AudioSource>([&](AudioSource& source) {
            source.SetClip(std::move(clip));
            source.SetLoop(loop);
        });
    }

    /// From the end of the next frame, which is when changes are heard.
    Recording record(float seconds)
    {
        Step();
        // Throws away what was heard before the change took hold.
        Recording::Take();
        RunFor(seconds);
        return Recording::Take();
    }

    /// What is heard once the device has faded to the new levels.
    Recording settled() { return record(0.3f).Between(0.1f, 0.3f); }

    /// A tone of 200 Hz in the first second, 400 Hz in the second, and so on.
    static std::shared_ptr<AudioClip> scale(int seconds)
    {
        std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
        // The integer division i / Rate picks the second. Each second holds a whole number of
        // cycles, so the tone changes without a click.
        for (int i = 0; i < seconds * Rate; ++i)
            samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 200 * (i / Rate + 1) * i / Rate));
        return AudioClip::FromSamples("scale", std::move(samples), Rate);
    }
};

TEST_F(AudioTest, TheLevelFallsInAStraightLineAndFollowsBlendAndVolumes)
{
    AudioSource& source = play(ToneClip(440, 1));
    source.SetSpatialBlend(1);
    source.SetMinDistance(2);
    source.SetMaxDistance(10);
    const auto levelAt = [&](float distance) {
        source.GetTransform().SetPosition({0, 0, distance});
        return settled().Level();
    };
    const float full = levelAt(1);
    ASSERT_GT(full, 0.1f);
    // The share is (10 - distance) / (10 - 2), which is 0.75 at 4. Nearer than 2 it is full, and
    // beyond 10 it is zero.
    for (const auto& [distance, share] : {std::pair{2.f, 1.f}, {4, 0.75f}, {8, 0.25f}, {12, 0}, {6, 0.5f}})
        EXPECT_NEAR(levelAt(distance) / full, share, 0.01f) << distance;

    source.SetSpatialBlend(0.5f);
    source.SetVolume(0.5f);
    Use<Audio>().SetMasterVolume(0.5f);
    // At 100 the spatial half is silent, which leaves 0.5 from the blend, times 0.5 for each of
    // the two volumes.
    EXPECT_NEAR(levelAt(100) / full, 0.125f, 0.01f);
}

TEST_F(AudioTest, AStereoClipComesFromItsSideOfTheNewestListener)
{
    Load(R"(return {
        Object "Walker" { AudioListener {} },
        Object "Band" { position = {5, 0, 0},
            AudioSource { clip = "sound/workshop/fanfare", loop = true, spatialBlend = 1 } } })");
    ASSERT_EQ(Get<AudioSource>().Clip()->Format().channels, 2);
    Recording heard = settled();
    EXPECT_GT(heard.Right(), 3 * heard.Left());

    Object& turned = CreateObject("Seat");
    // Facing the other way, this listener has Band on its left. While it exists it replaces the
    // Walker's, which takes over again once it is destroyed.
    turned.GetTransform().SetEulerAngles({0, 180, 0});
    turned.Add<AudioListener>();
    heard = settled();
    EXPECT_GT(heard.Left(), 3 * heard.Right());

    Destroy(turned);
    heard = settled();
    EXPECT_GT(heard.Right(), 3 * heard.Left());
}

TEST_F(AudioTest, PitchMovesAToneAndAtZeroHoldsIt)
{
    AudioSource& source = play(ToneClip(400, 5));
    source.SetPitch(1.5f);
    EXPECT_NEAR(record(1).Frequency(), 600, 3);
    // One second at 1.5 has brought the clip to 1.5 s. Zero, negative and not-a-number pitches all
    // hold it there, silent but still playing.
    for (const float still : {0.0f, -1.0f, std::nanf("")}) {
        source.SetPitch(still);
        EXPECT_EQ(settled().Level(), 0);
        EXPECT_NEAR(source.PlayPosition(), 1.5f, 0.001f);
        EXPECT_TRUE(source.IsPlaying());
    }
}

TEST_F(AudioTest, ShortAndStreamedClipsSeekPauseLoopAndEndAlike)
{
    for (const int length : {4, 12}) {
        SCOPED_TRACE(length);
        AudioSource& source = play(scale(length));
        // 2.5 s lies in the third second of the scale, which sounds at 600 Hz.
        source.SetPlayPosition(2.5f);
        EXPECT_NEAR(record(0.4f).Frequency(), 600, 6);

        source.Pause();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(settled().Level(), 0);
        source.Resume();
        // It was paused at 2.9 s, so 0.15 s after resuming it is past 3 s and in the 800 Hz
        // second.
        EXPECT_NEAR(record(0.5f).Between(0.15f, 0.5f).Frequency(), 800, 6);

        source.SetPlayPosition(static_cast<float>(length) - 0.2f);
        // The clip ends after 0.2 s and starts over, so after 3 s it stands at 2.8, in the 600 Hz
        // second.
        EXPECT_NEAR(record(3).Between(2.3f, 3).Frequency(), 600, 6);
        EXPECT_NEAR(source.PlayPosition(), 2.8f, 0.001f);

        source.SetLoop(false);
        source.SetPlayPosition(static_cast<float>(length) - 0.5f);
        EXPECT_GT(record(0.45f).Between(0.4f, 0.45f).Level(), 0.1f);
        EXPECT_TRUE(source.IsPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.PlayPosition(), 0);
    }
}

TEST_F(AudioTest, OneShotsLieOverTheClipAndEndWithTheSource)
{
    AudioSource& source = play(ToneClip(400, 1));
    const float alone = settled().Level();
    source.PlayOneShot(ToneClip(700, 0.5f), 0.75f);
    const Recording both = record(1);
    EXPECT_NEAR(both.Between(0.1f, 0.4f).Level() / alone, 1.25f, 0.01f); // The root of 1 + 0.75².
    EXPECT_NEAR(both.Between(0.6f, 0.9f).Level() / alone, 1, 0.01f);

    source.PlayOneShot(ToneClip(700, 5));
    Step();
    // The one-shot has nearly all of its 5 s left, so silence shows that it ended with the object.
    // Play has no effect while the object is inactive.
    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(settled().Level(), 0);
}

TEST_F(AudioTest, TheQuietestSoundWaitsForAVoiceAndComesInAtTheRightPlace)
{
    AudioSource& waiting = play(scale(3));
    waiting.SetVolume(0.5f);
    // Voices go by volume and not by what the samples hold: these silent clips at full volume keep
    // the speaker at 0.5 waiting until they end after one second.
    const auto silence = AudioClip::FromSamples("silence", std::vector<float>(Rate), Rate);
    for (std::size_t i = 0; i < Mixer::VoiceCount; ++i)
        play(silence, false);

    const Recording heard = record(1.6f);
    EXPECT_NEAR(heard.Onset(), 1, 0.04f);
    // The clip kept its time while unheard and is now in its 400 Hz second. Had it started from
    // the beginning, this would be 200 Hz.
    EXPECT_NEAR(heard.Between(1.1f, 1.6f).Frequency(), 400, 5);
}

TEST_F(AudioTest, TimeRunsWithoutADeviceAndIgnoresTheTimeScale)
{
    Restart();
    Time::SetScale(0);
    AudioSource& source = play(ToneClip(440, 1), false);
    EXPECT_TRUE(source.IsPlaying());
    source.SetPitch(2);
    // One frame takes up the change, then 15 frames of a sixtieth at double pitch play 0.5 s of
    // the clip.
    Step(1 + 15);
    EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.001f);
    Step(16);
    EXPECT_FALSE(source.IsPlaying());

    // Asked twice, a missing microphone is logged once.
    EXPECT_TRUE(Use<Microphone>().Devices().empty() && Use<Microphone>().Devices().empty());
    EXPECT_EQ(log.TakeInfos("no microphone"), 1);
}

TEST_F(AudioTest, TheMicrophonesEchoArrivesOnTimeWhateverThePitch)
{
    auto& microphone = world->Provide(std::make_shared<Microphone>(HummingMicrophone(440, 0.15f)));
    for (const float pitch : {1.0f, 1.5f}) {
        AudioSource& source = play(*microphone.Start(microphone.Devices().front()));
        source.SetPitch(pitch);
        source.GetObject().Add<AudioEcho>().SetDelay(0.6f);

        const Recording heard = record(1.7f);
        const float voice = heard.Onset();
        EXPECT_LT(voice, 0.12f);
        // The window opens 0.3 s after the voice began, when its 0.15 s are over, so the next
        // onset 0.3 s later is the echo at 0.6 s. The pitch must not shorten that delay.
        EXPECT_NEAR(heard.Between(voice + 0.3f, 1.7f).Onset(), 0.3f, 0.001f);
        const auto levelAfter = [&](float delay) { return heard.Between(voice + delay, voice + delay + 0.1f).Level(); };
        // The second echo has half the level of the first.
        EXPECT_NEAR(levelAfter(1.2f) / levelAfter(0.6f), 0.5f, 0.01f);
        // Otherwise this speaker would sound into the recording of the next pitch.
        source.Stop();
    }
}

TEST_F(AudioTest, ALiveVoiceIsShiftedInPitchAndHasNoGapsAtUnevenFrames)
{
    auto& microphone = world->Provide(std::make_shared<Microphone>(HummingMicrophone(440)));
    AudioSource& source = play(*microphone.Start(microphone.Devices().front()));
    EXPECT_EQ(microphone.Position(), 0u);
    const float level = record(0.5f).Between(0.2f, 0.5f).Level();
    // Long and short frames alternate, and a gap in the sound would lower the level against that
    // of even frames.
    for (int i = 0; i < 20; ++i)
        Step(1, i % 2 == 0 ? 0.06f : 0.01f);
    EXPECT_NEAR(Recording::Take().Level() / level, 1, 0.005f);

    source.SetPitch(1.5f);
    EXPECT_NEAR(record(2).Between(1, 2).Frequency(), 660, 22); // A head jumps back about 22 times a second.
    microphone.End();
    EXPECT_EQ(record(0.5f).Between(0.3f, 0.5f).Level(), 0);
}

TEST_F(AudioTest, ABakedLoopHasItsLengthAndNoSeam)
{
    const auto motor = LoadAsset<AudioClip>("sound/workshop/motor");
    EXPECT_EQ(motor->Name(), "motor");
    EXPECT_FLOAT_EQ(motor->Length(), 2);
    play(motor);
    const Recording heard = record(2.2f);
    // The first window lies across the loop point at 2 s, the other is as long but in the middle
    // of the clip.
    EXPECT_NEAR(heard.Between(1.96f, 2.04f).Level() / heard.Between(1, 1.08f).Level(), 1, 0.15f);
}

TEST_F(AudioTest, ADamagedFileGivesAnErrorThatNamesIt)
{
    const std::string sound = *Use<ContentFiles>().Read("sound/workshop/welcome.ogg");
    for (const std::string& bytes : {std::string(), std::string("OggS, and then nonsense"), sound.substr(0, 200)})
        EXPECT_THAT(AudioClip::FromOgg("Summer.ogg", bytes).Message(), testing::HasSubstr("Summer.ogg"));

    std::string scratched = sound;
    // Writing zeros over 50 bytes in the middle keeps the size and the start of the file, so it
    // loads and the damage is met while it plays.
    scratched.replace(sound.size() / 2, 50, 50, '\0');
    AudioSource& source = play(*AudioClip::FromOgg("Winter.ogg", scratched));
    source.GetObject().Add<AudioEcho>(); // So that it is streamed.
    // The source is set to loop, so it is the damage that ends it, with one error and not one for
    // each attempt.
    EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
    EXPECT_EQ(log.TakeErrors("Winter.ogg"), 1);
}

} // namespace
} // namespace engine
