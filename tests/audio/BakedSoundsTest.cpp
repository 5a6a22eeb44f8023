/*
 * Decodes whole clips into raw samples and measures them without playing anything. The songs are
 * checked for length, peak and mean level, the looping clips for a jump where their end meets
 * their start.
 */
#include "audio/library/SoundClipManager.h"
#include "engine/scene/Assets.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

using BakedSoundsTest = SceneTest;

std::vector<float> Decode(const AudioClip& clip)
{
    // The samples of all channels lie side by side within a frame, so the buffer needs frames
    // times channels entries.
    std::vector<float> samples(clip.FrameCount() * clip.Format().channels);
    EXPECT_EQ(*clip.OpenReader()->Read(samples), samples.size());
    return samples;
}

TEST_F(BakedSoundsTest, SongsLastAMinuteAreEquallyLoudAndDoNotClip)
{
    for (const auto& song : SoundClipManager::Instance().AvailableSongs()) {
        double energy = 0;
        float peak = 0;
        const std::vector<float> samples = Decode(*song->Clip());
        for (const float sample : samples) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GE(song->Length(), 60) << song->Name();
        EXPECT_LT(peak, 1) << song->Name();
        // The mean square in decibels: a root mean square of 0.1 gives 10 * log10(0.01) = -20.
        EXPECT_NEAR(10 * std::log10(energy / static_cast<double>(samples.size())), -20, 1) << song->Name();
    }
}

TEST_F(BakedSoundsTest, ALoopStepsNoFurtherAtItsSeamThanWithin)
{
    for (const char* name : {"machines/motor", "machines/pump", "machines/air", "machines/horn", "machines/wind",
                             "devices/fog", "devices/flame", "crowd/thin", "crowd/busy", "crowd/packed", "menu/loop"}) {
        const auto clip = LoadAsset<AudioClip>(fmt::format("sound/{}", name));
        const std::vector<float> samples = Decode(*clip);
        const std::size_t channels = clip->Format().channels;
        float largestStep = 0;
        for (std::size_t i = channels; i < 4096; ++i)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - channels]));
        // Compares the last channel's first and last samples, since neighbours in the buffer
        // belong to different channels in stereo.
        EXPECT_LE(std::abs(samples[channels - 1] - samples.back()), 1.5f * largestStep) << name;
    }
}

} // namespace
