/*
 * Runs small particle systems for a known time and compares counts and positions with plain
 * arithmetic. Each test loads its system from Lua and then steps time. Bounds stand in for the
 * position of a single particle.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/SceneTest.h"

using namespace engine;

using Particles = SceneTest;

TEST_F(Particles, TheRateHoldsAtAnyFrameTimeAndStoppingLetsThemLiveOn)
{
    Load(R"(return Object "Jet" { ParticleSystem { emissionRate = 25, startLifetime = 2, playOnEnable = false } })");
    ParticleSystem& jet = Get<ParticleSystem>();
    for (const float frameTime : {1.0f / 120, 0.1f}) {
        jet.Play();
        RunFor(4, frameTime);
        // 25 a second living 2 s each make 50, whatever the frame time. One second after the stop
        // half of them have died.
        EXPECT_NEAR(jet.ParticleCount(), 50, 2);
        jet.Stop();
        RunFor(1, frameTime);
        EXPECT_NEAR(jet.ParticleCount(), 25, 2);
        jet.Clear();
        EXPECT_TRUE(jet.WorldBounds().IsEmpty());
    }
}

TEST_F(Particles, ARocketFliesOnceAndBurstsWhereItDies)
{
    // The turn by -90 about x points the emission upwards. The stars neither move nor die before
    // the count, so they mark where the rocket ended.
    Load(R"(return Object "Rocket" { rotation = { -90, 0, 0 },
        ParticleSystem { loop = false, duration = 0.1, bursts = { { count = 1 } }, startLifetime = 2, startSpeed = 20,
                         gravity = 10, finale = "Stars", finaleCount = 40 },
        Object "Stars" { ParticleSystem { startSpeed = 0, startLifetime = 5 } } })");
    RunFor(3);
    EXPECT_FALSE(Get<ParticleSystem>("Rocket").IsEmitting());
    EXPECT_EQ(Get<ParticleSystem>("Stars").ParticleCount(), 40);
    EXPECT_TRUE(Near(Get<ParticleSystem>("Stars").WorldBounds().Center(), {0, 20 * 2 - 10 * 2 * 2 / 2, 0}, 0.25f));
}

TEST_F(Particles, ThePushAndTheForwardVelocityReachParticlesThatAreOut)
{
    Load(R"(return Object "Fog" { rotation = { 0, 0, -90 },
        ParticleSystem { loop = false, bursts = { { count = 1 } }, startLifetime = 9, startSpeed = 0, upwardForce = 1 } })");
    // Lets the particle out first, so the changes below meet one already flying.
    Step();
    ParticleSystem& fog = Get<ParticleSystem>();
    fog.forwardVelocity = 3;
    fog.upwardForceStrength = 4;
    RunFor(1);
    // The turn lays up along x: a push of 4 for 1 s gives 4 / 2 = 2 there, and the forward
    // velocity gives 3 along z.
    EXPECT_TRUE(Near(fog.WorldBounds().Center(), {2, 0, 3}, 0.05f));
}
