#include "engine/navigation/Neighbourhood.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Whom the `index`th sees, by comparing it with everybody: the rule itself, with no grid.
std::vector<std::size_t> seenByAll(std::span<const Onlooker> onlookers, std::size_t index)
{
    std::vector<std::pair<float, std::size_t>> seen;
    for (std::size_t other = 0; other < onlookers.size() && !onlookers[index].squeezing; ++other) {
        const Onlooker& first = onlookers[std::min(index, other)];
        const Onlooker& second = onlookers[std::max(index, other)];
        const Vector3 offset = second.position - first.position;
        const float distance = offset.SquaredLength();
        if (other != index && distance < first.sight * second.sight && std::abs(offset.y) < first.height)
            seen.emplace_back(distance, other);
    }
    std::ranges::sort(seen);
    seen.resize(std::min(seen.size(), Neighbourhood::MaxNeighbours));
    std::vector<std::size_t> indices;
    for (const auto& [distance, other] : seen)
        indices.push_back(other);
    return indices;
}

// Two crowds on a lattice of a quarter of the common sight, so that many stand exactly as far from someone, some just
// at the edge of sight, and pairs lie across the borders of cells on both sides of zero. Some look farther or less far
// than the rest, stand higher, are shorter or squeeze through; the second crowd is far away, in slots of its own.
TEST(NeighbourhoodTest, FindsJustTheNeighboursThatComparingAllPairsFinds)
{
    RandomNumbers random(7);
    std::vector<Onlooker> onlookers;
    for (const Vector3 centre : {Vector3{0, 0, 0}, Vector3{-1000, 20, 3000}}) {
        for (int i = 0; i < 200; ++i) {
            const Vector3 step{static_cast<float>(random.Range(-12, 13)), 0, static_cast<float>(random.Range(-12, 13))};
            onlookers.push_back({.position = centre + step * 0.625f + Vector3{0, random.Value() < 0.1f ? 1.5f : 0, 0},
                                 .sight = std::array{2.5f, 2.5f, 2.5f, 1.25f, 5.0f}[random.Range(0, 5)],
                                 .height = random.Value() < 0.2f ? 1.2f : 1.75f,
                                 .squeezing = random.Value() < 0.05f});
        }
    }
    // Right on top of someone, and on a border of the cells that the farthest sight makes.
    onlookers.push_back({.position = onlookers[0].position, .sight = 2.5f, .height = 1.75f});
    onlookers.push_back({.position = {5.005f, 0, 0}, .sight = 2.5f, .height = 1.75f});
    onlookers.push_back({.position = {5.004f, 0, 0}, .sight = 2.5f, .height = 1.75f});

    Neighbourhood neighbourhood;
    const auto expectAllPairs = [&](std::span<const Onlooker> crowd) {
        neighbourhood.Find(crowd);
        std::size_t crowded = 0;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            const std::span<const std::size_t> found = neighbourhood.Of(i);
            EXPECT_THAT(std::vector(found.begin(), found.end()), testing::ElementsAreArray(seenByAll(crowd, i)))
                << "onlooker " << i << " of " << crowd.size();
            crowded += found.size() == Neighbourhood::MaxNeighbours;
        }
        return crowded;
    };
    // Or the ties at the end of a full list would not have been tried.
    EXPECT_GT(expectAllPairs(onlookers), onlookers.size() / 2);
    // In the few slots of a small crowd, cells round one share slots.
    for (std::size_t count = 0; count < 30; ++count)
        expectAllPairs(std::span(onlookers).first(count));
}

} // namespace
} // namespace engine
