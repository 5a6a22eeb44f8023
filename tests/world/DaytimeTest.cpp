/*
 * Checks how the world answers to the hour: the clock, sky, sun, lamps, windows, bloom and
 * fireworks. Where a test needs objects of its own, it describes them in Lua and loads them before
 * the global scene that brings the clock. It then sets an hour, lets game time pass and reads the
 * result, since a reaction may need several frames to finish. The sun test does without the clock
 * and drives its component by hand.
 */
#include "effects/lights/RideLightsController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "support/SceneTest.h"
#include "world/daytime/Fireworks.h"
#include "world/daytime/SimpleTimeOfDay.h"
#include "world/daytime/Sunlight.h"
#include "world/streaming/ChunkLoadStateNotifier.h"

using namespace engine;

namespace {

class Daytime : public SceneTest {
protected:
    // The clock reference is empty until this has run, so SetTime may only be called afterwards.
    void LoadGlobals()
    {
        Load("return require 'scenes.Globals'");
        clock = Get<SimpleTimeOfDay>();
        Step();
    }

    // The settling time passes in frames of 0.05 s, so 2.4 s take about 48 of them.
    void SetTime(float hours, float settleSeconds = 0)
    {
        clock->ChangeTime(hours);
        RunFor(settleSeconds, 0.05f);
    }

    int FireworksInTheAir()
    {
        int count = 0;
        // IsPlaying adds 0 or 1, so a spent firework that is still loaded does not count.
        ForEachLoaded<FireworkController>([&](FireworkController& firework) { count += firework.IsPlaying(); });
        return count;
    }

    Ref<SimpleTimeOfDay> clock;
};

TEST_F(Daytime, AnyTimeIsWrappedIntoOneDayAndNoMinuteReachesSixty)
{
    LoadGlobals();
    // 25.5 loses a day and gives 1:30, while -1 gains one and gives 23:00. For 14.999 the fraction
    // makes 59.94 minutes, which must be cut to 59, because rounding would show 14:60.
    for (const auto& [hours, hour, minute] :
         {std::tuple{25.5f, 1, 30}, {-1.0f, 23, 0}, {14.999f, 14, 59}, {24.0f, 0, 0}}) {
        SetTime(hours);
        EXPECT_EQ(std::pair(clock->CurrentHour(), clock->CurrentMinute()), std::pair(hour, minute)) << hours;
    }
}

TEST_F(Daytime, TheRunningClockFollowsGameTimeAndTellsNobody)
{
    LoadGlobals();
    int changes = 0;
    clock->TimeDidChange.Subscribe(nullptr, [&] { ++changes; });
    SetTime(23);
    clock->ChangeTimeScale(1);
    clock->AutomateTime(true);
    // These 25 frames make 2.5 s, and at scale 1 a second moves the clock by an hour: 23 + 2.5
    // wraps to 1.5. Landing in the middle of hour 1 keeps rounding from changing the result.
    Step(25, 0.1f);
    EXPECT_EQ(clock->CurrentHour(), 1);

    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(clock->CurrentHour(), 1);
    // The one change comes from SetTime. Neither the running clock nor its step over midnight may
    // raise the event.
    EXPECT_EQ(changes, 1);
}

TEST_F(Daytime, SkyAndAmbientLightBlendTowardsMidnight)
{
    LoadGlobals();
    // The blend climbs over the six hours from 18 to 24, so 18.5 gives 0.5 / 6 = 1/12. It falls
    // again over the eight hours until 8, so 7 gives 1/8.
    for (const auto& [hours, blend] : {std::pair{18.5f, 1.0f / 12}, {7.0f, 1.0f / 8}, {12.0f, 0.0f}, {0.0f, 1.0f}}) {
        SetTime(hours, 6);
        EXPECT_NEAR(Use<Environment>().sky->GetFloat("_Blend"), blend, 1e-3) << hours;
        EXPECT_NEAR(Use<Environment>().ambientColor.g, Lerp(0.25f, 0.28f, blend), 1e-3) << hours;
    }
}

TEST_F(Daytime, TheSunCrossesTheSouthernSkyAndWaitsWhereItSet)
{
    // Day 81 is the equinox. The sundial is then 0.118 h behind the clock.
    Load(R"(local light = Light { type = "Sun" }
        return { Object "Sun" { light,
            Sunlight { light = light, latitude = 50, longitude = -45, DayOfTheYear = 81 } } })");
    // The argument is the hour on the sundial, so the lag is added to get the clock's hour. Light
    // points away from the sun, hence the minus sign.
    const auto towardsSunAt = [&](float solarHour) {
        Get<Sunlight>().timeOfTheDay = solarHour + 0.118f;
        Get<Sunlight>().doUpdate();
        return -Get<Light>().Direction();
    };
    // At the equinox the noon sun stands 90 - 50 = 40 degrees high.
    EXPECT_LT(Angle(towardsSunAt(12), {0, std::cos(Radians(50)), std::sin(Radians(50))}), 0.2f);
    // The sky turns 15 degrees an hour, so 0.05 h after sunrise the sun is 0.75 degrees up, within
    // the tolerance of 1. The same holds before sunset.
    EXPECT_LT(Angle(towardsSunAt(6.05f), Vector3::Right), 1);
    const Vector3 setting = towardsSunAt(17.95f);
    EXPECT_LT(Angle(setting, Vector3::Left), 1);

    // The subtraction cancels the lag, so the clock reads 21. The direction must equal the last
    // one set by daylight, which is why this call has to follow the one for sunset.
    EXPECT_EQ(towardsSunAt(21 - 0.118f), setting);
    EXPECT_NEAR(Get<Light>().color.g, 0.5098f / 2, 1e-4);
}

TEST_F(Daytime, NightLightsSpareTheOperatedRideButNotItsBooth)
{
    Load(R"(local function ride(name)
            return Object(name) { Ride {}, RideLightsController {},
                Object "Spot" { Light { type = "Spot" }, RideLightInformation {} },
                Object "Beam" { Light { enabled = false } },
                Object "ControlBooth_Int 1" { Light { enabled = false } } }
        end
        return { ride "Mine", ride "Idle", Object "Street" { Light { enabled = false } } })");
    rides::ActiveRideRegistrar::Instance().SetActiveRide(&Get<rides::Ride>("Mine"));
    LoadGlobals();

    // Night includes 20 and excludes 8. The hours are ordered so that day and night alternate, and
    // each round must really switch the lamps.
    for (const auto& [hours, night] : {std::pair{7.99f, true}, {8.0f, false}, {20.0f, true}, {19.99f, false}}) {
        SetTime(hours, 2.4f);
        for (const char* lamp : {"Street", "Idle/Spot", "Mine/ControlBooth_Int 1"})
            EXPECT_EQ(Get<Light>(lamp).IsEnabled(), night) << lamp << " at " << hours;
        EXPECT_FALSE(Get<Light>("Mine/Spot").IsEnabled());
        // This lamp belongs to a ride but has no RideLightInformation, so it is left as it was,
        // unlike the street lamp that stands outside any ride.
        EXPECT_FALSE(Get<Light>("Idle/Beam").IsEnabled());
        EXPECT_TRUE(Get<Light>("Sun").IsEnabled());
    }
}

TEST_F(Daytime, LampsOfAChunkThatLoadsAtNightComeOn)
{
    LoadGlobals();
    SetTime(21, 3);
    Object& lamp = CreateObject("Lamp");
    lamp.Add<Light>().SetEnabled(false);
    // Time alone does not light a lamp that appears after nightfall.
    RunFor(3);
    EXPECT_FALSE(Get<Light>("Lamp").IsEnabled());

    Object& chunk = CreateObject("Chunk");
    chunk.SetActive(false);
    // The lamp is no child of this chunk, so it is the notice of a load, and not the chunk's
    // contents, that has the lamps looked up again.
    ChunkLoadStateNotifier::Instance().ChunkStateChanged.Raise(chunk.Add<StreamingChunk>(), true);
    RunFor(2.4f);
    EXPECT_TRUE(Get<Light>("Lamp").IsEnabled());
}

TEST_F(Daytime, WindowsGlowFromEightUntilOneEvenWhenTheClockComesLate)
{
    Load(R"(local window = Material { emission = "#FF0000" }
        return { Object "Hut" { MeshRenderer { mesh = Box { size = 1 }, material = window },
            ActivateNightEmissionMaps { emissionMaterials = { window }, emissionColor = "#00FF00" } } })");
    // The hut runs for five frames without any clock and must still find the one that is loaded
    // next.
    Step(5);
    LoadGlobals();
    // The glowing hours span midnight, so 0.9 belongs to them although it is less than 20. The
    // material's own red must show at no hour.
    for (const auto& [hours, glows] : {std::pair{19.9f, false}, {20.0f, true}, {0.9f, true}, {1.0f, false}}) {
        SetTime(hours, 0.1f);
        EXPECT_EQ(Get<MeshRenderer>().GetMaterial()->GetColor("_EmissionColor"), glows ? Color::Green : Color::Black);
    }
}

TEST_F(Daytime, BloomAndHazeGrowAtNight)
{
    Load(R"(return { Object "Eye" { require "kit.view" {} } })");
    LoadGlobals();
    for (const auto& [hours, bloom, density] : {std::tuple{12.0f, 0.08f, 0.05f}, {0.0f, 0.5f, 0.5f}}) {
        SetTime(hours, 0.7f);
        // This comparison allows only rounding errors, so the change must arrive at its final
        // value within 0.7 s and not just come near it.
        EXPECT_FLOAT_EQ(Get<PostProcessing>().profile->bloom.intensity, bloom);
        EXPECT_FLOAT_EQ(Get<VolumetricLightEffect>().density, density);
    }
}

TEST_F(Daytime, TheShowFiresPairsOnceForEachVisitToItsWindow)
{
    Load(R"(local show = Object "Show" { position = { 100, 3, 0 } }
        show:add(FireworksSpawner { centerTransform = show, possibleTemplates = {
            Template(Object "Rocket" { FireworkController { duration = 0.9 }, ParticleSystem {} }) } })
        return { show })");
    LoadGlobals();
    RunFor(1);
    SetTime(22.1f, 0.3f);
    EXPECT_EQ(FireworksInTheAir(), 2);
    RunFor(14);
    EXPECT_GE(FireworksInTheAir(), 2);
    // By now 17.3 s have passed since the hour was set, and the show has ended without the hour
    // being set again.
    RunFor(3);
    EXPECT_EQ(FireworksInTheAir(), 0);

    const Refs<FireworkController> made = FindAllLoaded<FireworkController>();
    EXPECT_EQ(made.size(), 4u) << "spent fireworks are used again";
    for (const FireworkController* firework : made) {
        // Fireworks start 5 to 8 m from the centre, level with it.
        const Vector3 offset = firework->GetTransform().Position() - Vector3{100, 3, 0};
        EXPECT_NEAR(offset.Length(), 6.5f, 1.5f);
        EXPECT_EQ(offset.y, 0);
        EXPECT_EQ(firework->FindComponent<ParticleSystem>()->startSpeed, Spread(10));
    }

    // A show that is broken off leaves no timer behind to cut the next one short.
    SetTime(22.3f, 1);
    // The first show would end some 14 to 17 s after its start. This second visit begins 11.5 s
    // after that start, so a leftover timer would end it after about 3 to 6 s, before the check at
    // 10 s.
    SetTime(22.1f, 10);
    SetTime(22.3f, 1.5f);
    EXPECT_EQ(FireworksInTheAir(), 0);
    SetTime(22.1f, 10);
    EXPECT_GE(FireworksInTheAir(), 2);
}

TEST_F(Daytime, TheParksRocketsBurstHighAboveTheGround)
{
    Load("return { require 'kit.fireworks' { position = { 0, 0, 70 } } }");
    LoadGlobals();
    SetTime(22, 3);
    const ParticleSystem& stars = Get<ParticleSystem>("Stars");
    EXPECT_GT(stars.ParticleCount(), 100);
    // The lower edge of the bounds is tested, so the whole burst has to be above 5 m and not
    // merely its centre.
    EXPECT_GT(stars.WorldBounds().min.y, 5);
}

} // namespace
