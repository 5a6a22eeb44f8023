/*
 * Fires pooled fireworks at random points round a centre while the game clock is in a set window.
 * Two loops poll the same condition and share the clock, the pool, the timer and the readyToPlay
 * flag. The timer clears the flag when the show has lasted long enough, and leaving the window
 * sets it again, so each visit to the window gives one show.
 */
#include "world/daytime/Fireworks.h"

#include "audio/effects/SoundPlayTime.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

void FireworkController::Describe(Fields<FireworkController>& fields)
{
    fields.Required("duration", &FireworkController::duration);
}

void FireworkController::ActivateAtPosition(Vector3 position, float speed)
{
    GetTransform().SetPosition(position);
    for (SoundPlayTime* sound : sounds) {
        if (sound)
            sound->PlaySound();
    }
    if (fireWorks) {
        fireWorks->startSpeed = speed;
        // Particles left from the previous shot are dropped before the new one starts.
        fireWorks->Clear();
        fireWorks->Play();
    }
    // This marks the firework as taken until OnFrame has counted it down; a duration of 0 leaves
    // it free at once.
    timer = duration;
}

void FireworkController::OnEnable()
{
    fireWorks = FindInChildren<ParticleSystem>();
    sounds = FindAllInChildren<SoundPlayTime>();
}

void FireworksSpawner::Describe(Fields<FireworksSpawner>& fields)
{
    fields.Optional("HourToPlay", &FireworksSpawner::HourToPlay);
    fields.Optional("MinutesToStart", &FireworksSpawner::MinutesToStart);
    fields.Optional("MinutesToStop", &FireworksSpawner::MinutesToStop);
    fields.Required("centerTransform", &FireworksSpawner::centerTransform);
    fields.Optional("possibleTemplates", &FireworksSpawner::possibleTemplates);
    fields.Optional("spawningDelay", &FireworksSpawner::spawningDelay);
    fields.Optional("secondsDuration", &FireworksSpawner::secondsDuration);
    fields.Optional("shotSpeed", &FireworksSpawner::shotSpeed);
    fields.Optional("distanceMin", &FireworksSpawner::distanceMin);
    fields.Optional("distanceMax", &FireworksSpawner::distanceMax);
}

void FireworksSpawner::OnStart()
{
    // Two loops run side by side, so that rockets rise in pairs.
    StartRoutine(runShows());
    // Only this loop looks for the clock. The other one finds timeOfDay null until then, and just
    // keeps polling.
    StartRoutine(runShowsOnceClockIsFound());
}

bool FireworksSpawner::correctTimeOfDay()
{
    if (!timeOfDay)
        return false;
    const int minute = timeOfDay->CurrentMinute();
    const bool inWindow = timeOfDay->CurrentHour() == HourToPlay && minute >= MinutesToStart && minute <= MinutesToStop;
    // With the default window 22:15 is still inside and 22:16 re-arms. Inside the window the flag
    // stays as it is, so a show that has timed out cannot restart there.
    if (!inWindow)
        readyToPlay = true;
    return inWindow;
}

Routine FireworksSpawner::runShowsOnceClockIsFound()
{
    co_await FindTimeOfDay(timeOfDay, 0.5f);
    co_await runShows();
}

Routine FireworksSpawner::runShows()
{
    while (true) {
        // The clock may leave the window before the timer ends. A timer left running would clear
        // the flag during a later show.
        timeOutRoutine.Stop();
        do
            co_await Seconds(0.1f);
        while (!showIsOn());

        // One timer serves both loops: a second one would outlast its show, and cut the next one short.
        if (!timeOutRoutine.IsRunning())
            timeOutRoutine = StartRoutine(timeOut());
        // Checked before each shot, so a loop stops at most one spawningDelay after the show ends.
        while (showIsOn()) {
            fire();
            co_await Seconds(spawningDelay);
        }
    }
}

Routine FireworksSpawner::timeOut()
{
    co_await Seconds(secondsDuration);
    readyToPlay = false;
}

void FireworksSpawner::fire()
{
    FireworkController* firework = freeFirework();
    if (!firework || !centerTransform)
        return;
    const float angle = Random::Range(0.0f, 2 * Pi);
    // The offset has no height, so shots start level with the centre; an angle of 0 points along
    // z.
    const Vector3 offset = Vector3{std::sin(angle), 0, std::cos(angle)} * Random::Range(distanceMin, distanceMax);
    firework->ActivateAtPosition(centerTransform->Position() + offset, shotSpeed);
}

FireworkController* FireworksSpawner::freeFirework()
{
    // The first idle copy is reused, and a random template is drawn only when all are busy. The
    // pool thus grows to the number that play at once: two loops at 0.5 s and a duration of 3 s
    // need about a dozen.
    for (FireworkController* firework : fireworks) {
        if (firework && !firework->IsPlaying())
            return firework;
    }
    if (possibleTemplates.empty())
        return nullptr;
    const Object* original = possibleTemplates[Random::Index(possibleTemplates.size())];
    if (!original || !original->FindComponent<FireworkController>())
        return nullptr;
    // Below the spawner, so that it ends with the spawner's scene.
    const Object& copy = Instantiate(*original, Vector3::Zero, Quaternion::Identity, &GetTransform());
    return fireworks.emplace_back(copy.FindComponent<FireworkController>());
}
