/*
 * Polls the clock in a routine and turns the time into a night factor through a curve, which the
 * derived classes blend into bloom or volumetric light settings. Enabling starts the search for
 * the clock and the polling together; until the clock is found, each pass does nothing.
 */
#include "world/daytime/CameraTimeOfDayAdjusters.h"

using namespace engine;

void AbstractCameraTimeOfDayAdjuster::Describe(Fields<AbstractCameraTimeOfDayAdjuster>& fields)
{
    fields.Optional("refreshRate", &AbstractCameraTimeOfDayAdjuster::refreshRate);
}

void AbstractCameraTimeOfDayAdjuster::OnEnable()
{
    StartRoutine(FindTimeOfDay(timeOfDay, 0.1f));
    StartRoutine(refresh());
}

Routine AbstractCameraTimeOfDayAdjuster::refresh()
{
    while (true) {
        // A switched-off effect leaves oldTime untouched, so it is brought up to date at the first
        // look after it is switched on, even in the middle of an hour.
        if (timeOfDay && EffectIsEnabled() && timeOfDay->CurrentHour() != oldTime) {
            oldTime = timeOfDay->CurrentHour();
            // Minutes count as a fraction: 20:30 is read from the curve at 20.5.
            const float hour = static_cast<float>(oldTime) + static_cast<float>(timeOfDay->CurrentMinute()) / 60;
            CalculateEffect(animCurve.Evaluate(hour));
        }
        co_await Seconds(refreshRate);
    }
}

void CameraBloomTimeOfDayAdjuster::Describe(Fields<CameraBloomTimeOfDayAdjuster>& fields)
{
    fields.Inherit<AbstractCameraTimeOfDayAdjuster>();
    fields.Required("myProfile", &CameraBloomTimeOfDayAdjuster::myProfile);
    fields.Optional("bloomIntensityDay", &CameraBloomTimeOfDayAdjuster::bloomIntensityDay);
    fields.Optional("bloomIntensityNight", &CameraBloomTimeOfDayAdjuster::bloomIntensityNight);
}

void CameraBloomTimeOfDayAdjuster::CalculateEffect(float night)
{
    // With the default values, a factor of 0.5 gives 0.29.
    myProfile->bloom.intensity = Lerp(bloomIntensityDay, bloomIntensityNight, night);
}

void CameraVolumetricTimeOfDayAdjuster::Describe(Fields<CameraVolumetricTimeOfDayAdjuster>& fields)
{
    using Self = CameraVolumetricTimeOfDayAdjuster;
    fields.Inherit<AbstractCameraTimeOfDayAdjuster>();
    fields.Optional("DensityDay", &Self::DensityDay);
    fields.Optional("DensityNight", &Self::DensityNight);
    fields.Optional("FogPercentageDay", &Self::FogPercentageDay);
    fields.Optional("FogPercentageNight", &Self::FogPercentageNight);
    fields.Optional("BlurCountDay", &Self::BlurCountDay);
    fields.Optional("BlurCountNight", &Self::BlurCountNight);
}

void CameraVolumetricTimeOfDayAdjuster::CalculateEffect(float night)
{
    // No null test is needed here, because refresh asks EffectIsEnabled just before, without a
    // wait between.
    myVolumetric->density = Lerp(DensityDay, DensityNight, night);
    myVolumetric->aboveFogShare = Lerp(FogPercentageDay, FogPercentageNight, night);
    // The count is whole, so it jumps: with the defaults 0.25 gives 2.75, hence 3, and 0.75 gives
    // 2.25, hence 2.
    myVolumetric->blurCount = RoundToInt(Lerp(BlurCountDay, BlurCountNight, night));
}

void CameraVolumetricTimeOfDayAdjuster::OnEnable()
{
    myVolumetric = FindComponent<VolumetricLightEffect>();
    AbstractCameraTimeOfDayAdjuster::OnEnable();
}
