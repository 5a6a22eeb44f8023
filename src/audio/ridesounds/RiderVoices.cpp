/*
 * Switches an ambient sound generator on or off by the speed of the object it sits on and the
 * number of seated riders. A routine measures for ten samples of a quarter second, decides once,
 * and starts again until the generator or the rider count is gone.
 */
#include "audio/ridesounds/RiderVoices.h"

#include "audio/effects/AmbientSoundGenerator.h"
#include "ride/registry/Ride.h"
#include "visitors/seats/RideSeatingsRegister.h"

using namespace engine;

void RiderVoices::Describe(Fields<RiderVoices>& fields)
{
    fields.Optional("thrillingSpeed", &RiderVoices::thrillingSpeed);
}

Routine RiderVoices::watch()
{
    // Long enough to take in the turning point of a swing.
    constexpr int Samples = 10;
    constexpr float SampleSeconds = 0.25f;

    co_await NextFrame();
    const Ref<AmbientSoundGenerator> generator = FindComponent<AmbientSoundGenerator>();
    const Ref<IRideSeatedPeopleCount> riders = rides::Ride::RootOf(*this).FindInChildren<IRideSeatedPeopleCount>();
    while (generator && riders) {
        float distance = 0;
        for (int i = 0; i < Samples; ++i) {
            const Vector3 from = GetTransform().Position();
            co_await Seconds(SampleSeconds);
            // Adding up the short steps gives the path travelled, where the distance from first to
            // last position would be near zero for a swing that has come back. At the default 5
            // m/s, the path must exceed 5 * 10 * 0.25 = 12.5 m.
            distance += (GetTransform().Position() - from).Length();
        }
        // Both are checked again because either may have gone during the 2.5 seconds of waiting.
        if (generator && riders)
            generator->SetEnabled(riders->SeatedPeopleCount() > 0 &&
                                  distance > thrillingSpeed * Samples * SampleSeconds);
    }
}
