/*
 * Measures the sound that a world has mixed into memory, and makes the tones to test it with.
 * Recorded samples are split into two ears of equal length, and loudness, pitch and timing are all
 * worked out from these. The same sine feeds the clips and the humming microphone, so a test knows
 * the frequency and level it has to find again.
 */
#include "support/Listening.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

#include <numeric>

namespace {

constexpr int Rate = engine::AudioDevice::MemoryRate;

float Tone(float hertz, std::size_t index, int rate)
{
    // The phase is worked out in double, as a float would lose the fraction of a turn at high
    // indices.
    return 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(index) / rate));
}

float RootMeanSquare(const std::vector<float>& samples)
{
    // The start value 0.0 makes the sum a double; a plain 0 would cut it to a whole number at each
    // step.
    const double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

class Hum final : public engine::Capture {
public:
    Hum(float hertz, float seconds, int rate) : hertz(hertz), seconds(seconds), rate(rate) {}

    std::size_t Read(std::span<float> samples) override
    {
        // Samples arrive in real time: at a rate of 16000, 1600 have arrived after 0.1 s. What was
        // not read yet is handed out as far as it fits, and the rest waits for the next call. The
        // unsigned difference needs a clock that does not run backwards.
        const auto arrived = static_cast<std::size_t>((engine::Time::RealNow() - start) * rate);
        const std::size_t count = std::min(samples.size(), arrived - next);
        for (float& sample : samples.first(count)) {
            // After the tone has ended, silence keeps arriving, as from a microphone that is still
            // open.
            sample = static_cast<float>(next) < seconds * static_cast<float>(rate) ? Tone(hertz, next, rate) : 0;
            ++next;
        }
        return count;
    }

private:
    float hertz;
    float seconds;
    int rate;
    double start = engine::Time::RealNow();
    std::size_t next = 0;
};

class Hummer final : public engine::CaptureDevices {
public:
    Hummer(float hertz, float seconds) : hertz(hertz), seconds(seconds) {}

    std::vector<std::string> Names() override { return {"Humming microphone"}; }
    engine::Result<std::unique_ptr<engine::Capture>> Open(const std::string&, int rate) override
    {
        // A new Hum for each opening, so the tone and its time start from zero again.
        return std::make_unique<Hum>(hertz, seconds, rate);
    }

private:
    float hertz;
    float seconds;
};

} // namespace

Recording Recording::Take()
{
    engine::AudioDevice* device = engine::Use<engine::Audio>().Device();
    engine::Assert(device != nullptr, "this world's sound does not go to memory");
    const std::vector<float> samples = device->TakeRecording();
    Recording recording;
    // The samples alternate between the ears, left first: 0, 2, 4 go left and 1, 3, 5 go right.
    for (std::size_t i = 0; i < samples.size(); ++i)
        (i % 2 == 0 ? recording.left : recording.right).push_back(samples[i]);
    return recording;
}

float Recording::Seconds() const
{
    return static_cast<float>(left.size()) / Rate;
}

Recording Recording::Between(float fromSeconds, float toSeconds) const
{
    // Times past the end are cut to it. The times must not be negative, and the first must not be
    // after the second.
    const auto index = [this](float seconds) {
        return std::min<std::ptrdiff_t>(std::lround(seconds * Rate), std::ssize(left));
    };
    const std::ptrdiff_t from = index(fromSeconds), to = index(toSeconds);
    return {{left.begin() + from, left.begin() + to}, {right.begin() + from, right.begin() + to}};
}

float Recording::Left() const
{
    return RootMeanSquare(left);
}

float Recording::Right() const
{
    return RootMeanSquare(right);
}

float Recording::Level() const
{
    // Scaled so that equal ears give their own level: 0.3 and 0.3 give 0.3, while 0.3 and silence
    // give about 0.21.
    return std::hypot(Left(), Right()) / std::numbers::sqrt2_v<float>;
}

float Recording::Frequency() const
{
    // Counts how often the sum of both ears rises through zero, which a single tone does once per
    // period. The recording must not be empty, as the count is divided by its length.
    int rises = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
        rises += left[i - 1] + right[i - 1] < 0 && left[i] + right[i] >= 0;
    return static_cast<float>(rises) / Seconds();
}

float Recording::Onset(float threshold) const
{
    for (std::size_t i = 0; i < left.size(); ++i)
        if (std::max(std::abs(left[i]), std::abs(right[i])) > threshold)
            return static_cast<float>(i) / Rate;
    return engine::Infinity;
}

std::shared_ptr<engine::AudioClip> ToneClip(float hertz, float seconds)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = Tone(hertz, i, Rate);
    return engine::AudioClip::FromSamples(fmt::format("{} Hz", hertz), std::move(samples), Rate);
}

std::unique_ptr<engine::CaptureDevices> HummingMicrophone(float hertz, float seconds)
{
    return std::make_unique<Hummer>(hertz, seconds);
}
