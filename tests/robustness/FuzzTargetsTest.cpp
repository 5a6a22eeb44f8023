#include "fuzz/FuzzTargets.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

/// Keeps the targets working between the runs of a fuzzer. Beyond the seeds, a target fails by aborting.
TEST(FuzzTargets, EachReadsItsSeedsAndSurvivesThemDamaged)
{
    const FuzzWorld world;
    engine::RandomNumbers random;
    for (const FuzzTarget& target : FuzzTargets()) {
        for (const std::string& seed : target.seeds()) {
            EXPECT_TRUE(target.feed(seed)) << target.name << " finds nothing in " << seed;
            for (int damage = 0; damage < 20; ++damage) {
                std::string bytes = seed;
                const auto place = static_cast<std::size_t>(random.Range(0, static_cast<int>(seed.size())));
                bytes[place] = static_cast<char>(random.Bits());
                target.feed(bytes);
                target.feed(seed.substr(0, place));
            }
        }
    }
}

} // namespace
