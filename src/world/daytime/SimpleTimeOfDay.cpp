/*
 * Keeps the hour of the day in `currentTime`, set by ChangeTime or advanced frame by frame, and
 * lets `smoothHour` trail it by damping. The sun, the sky material's blend and the ambient colour
 * are renewed when `smoothHour` has changed. CurrentHour and CurrentMinute read the undamped time,
 * so they run ahead of the scene while it glides.
 */
#include "world/daytime/SimpleTimeOfDay.h"

#include "engine/render/Environment.h"
#include "foundation/core/MathfX.h"
#include "world/daytime/Sunlight.h"

using namespace engine;

namespace {

constexpr FloatId Blend{"_Blend"};
constexpr float HoursInADay = 24;
constexpr int MorningHour = 8;
constexpr int EveningHour = 18;
constexpr float SmoothSeconds = 0.5f;

} // namespace

void SimpleTimeOfDay::Describe(Fields<SimpleTimeOfDay>& fields)
{
    fields.Optional("dayColor", &SimpleTimeOfDay::dayColor);
    fields.Optional("nightColor", &SimpleTimeOfDay::nightColor);
    fields.Optional("automateTime", &SimpleTimeOfDay::automateTime);
    fields.Optional("currentTime", &SimpleTimeOfDay::currentTime);
    fields.Optional("timeScale", &SimpleTimeOfDay::timeScale);
    fields.Required("skyboxMat", &SimpleTimeOfDay::skyboxMat);
    fields.Required("sunlight", &SimpleTimeOfDay::sunlight);
}

// At 8.25, a quarter past eight, 0.25 * 59 = 14.75 rounds to 15.
int SimpleTimeOfDay::CurrentMinute() const
{
    // 59, so that rounding never makes it 60.
    return RoundToInt((currentTime - std::floor(currentTime)) * 59);
}

void SimpleTimeOfDay::ChangeTime(float hours)
{
    internalChangeTime(hours);
    // Raised once the time is stored, so that a listener who asks the clock gets the new hour.
    TimeDidChange.Raise();
}

float SimpleTimeOfDay::SkyboxBlend() const
{
    return skyboxMat->GetFloat(Blend);
}

void SimpleTimeOfDay::OnFrame()
{
    Use<Environment>().sky = skyboxMat;
    if (automateTime)
        internalChangeTime(currentTime + Time::Delta() * timeScale);
    smoothHour = SmoothDamp(smoothHour, currentTime, dampVelocity, SmoothSeconds, Time::Delta());
    // `lastVal` starts empty, which differs from any number, so the first frame always updates the
    // scene.
    if (std::exchange(lastVal, smoothHour) != smoothHour)
        updateAppearance();
    initialBlend = SkyboxBlend();
}

void SimpleTimeOfDay::OnDisable()
{
    skyboxMat->SetFloat(Blend, initialBlend);
}

void SimpleTimeOfDay::internalChangeTime(float hours)
{
    // An infinite or undefined hour is dropped: once stored, it would survive every later addition
    // of frame time.
    if (std::isfinite(hours))
        currentTime = MathfX::rest(hours, HoursInADay);
}

// Falls from 1 to 0 between midnight and 8, and climbs back from 18 to 24. Once the glide has
// settled, 4 o'clock gives 1 - 4/8 = 0.5, and 21 o'clock gives 3/6 = 0.5.
float SimpleTimeOfDay::nightBlend() const
{
    if (CurrentHour() < MorningHour)
        return 1 - InverseLerp(0, MorningHour, smoothHour);
    return CurrentHour() >= EveningHour ? InverseLerp(EveningHour, HoursInADay, smoothHour) : 0;
}

void SimpleTimeOfDay::updateAppearance()
{
    if (sunlight) {
        sunlight->timeOfTheDay = smoothHour;
        sunlight->doUpdate();
    }
    const float blend = nightBlend();
    skyboxMat->SetFloat(Blend, blend);
    Use<Environment>().ambientColor = Lerp(dayColor, nightColor, blend);
}
