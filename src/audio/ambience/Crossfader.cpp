/*
 * Chains sound variants over two sources in three layers of routines. `cycle` picks the variants
 * and times them, `queue` waits for the silent source and starts the variant there, and `fade`
 * moves one volume. OnFrame multiplies these volumes by the overall level, which can therefore
 * change in the middle of a fade.
 */
#include "audio/ambience/Crossfader.h"

using namespace engine;

void Crossfader::Describe(Fields<Crossfader>& fields)
{
    fields.Optional("fadeTime", &Crossfader::fadeTime);
}

Status Crossfader::Validate() const
{
    if (FindAllInChildren<AudioSource>(Include::Inactive).size() < volumes.size())
        return Fail("needs two audio sources");
    return {};
}

void Crossfader::SetNewVariableSound(std::shared_ptr<VariableSound> sound)
{
    cycling.Stop();
    cycling = StartRoutine(cycle(std::move(sound)));
}

void Crossfader::OnEnable()
{
    sources = FindAllInChildren<AudioSource>();
    // Pads the list with empty references when fewer than two sources are found, hence the checks
    // before each use.
    sources.resize(volumes.size());
    volumes = {};
}

void Crossfader::OnFrame()
{
    for (std::size_t i = 0; i < volumes.size(); ++i)
        if (sources[i])
            sources[i]->SetVolume(volumes[i].volume * targetVolumePercent);
}

Routine Crossfader::cycle(std::shared_ptr<VariableSound> sound)
{
    for (RandomizedSound variant = sound->GetNewSound(); variant.clip; variant = sound->GetNewSound()) {
        // Drops a variant that is still waiting for a source, so that the newest one gets it.
        // Fades already begun run on.
        queueing.Stop();
        queueing = StartRoutine(queue(variant));
        // A clip of 10 seconds with a fade of 1 is followed after 9, so the two overlap while they
        // fade.
        co_await Seconds(variant.clip->Length() - fadeTime);
    }
}

Routine Crossfader::queue(RandomizedSound variant)
{
    const std::size_t rising = isFirst ? 0 : 1;
    const std::size_t falling = 1 - rising;
    while (sources.empty() || volumes[rising].volume != 0)
        co_await NextFrame();

    if (AudioSource* source = sources[rising]) {
        source->SetClip(variant.clip);
        source->SetPitch(variant.pitch);
        source->Play();
    }
    StartRoutine(fade(rising, 0, variant.volume));
    StartRoutine(fade(falling, volumes[falling].volume, 0));
    isFirst = !isFirst;
}

Routine Crossfader::fade(std::size_t index, float start, float target)
{
    for (const double began = Time::Now(); Time::Now() - began < fadeTime;) {
        volumes[index].volume = Lerp(start, target, static_cast<float>(Time::Now() - began) / fadeTime);
        co_await NextFrame();
    }
    // Lands exactly on the target, because `queue` waits for a volume of exactly 0. With a fade
    // time of 0 this line does all the work.
    volumes[index].volume = target;
}
