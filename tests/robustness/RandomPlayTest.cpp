/*
 * Lets a RandomPlayer loose from several starting scenes, once to see whether anything breaks and
 * once to see whether equal seeds give equal games.
 */
#include "robustness/RandomPlayer.h"
#include "robustness/Spell.h"

#include <algorithm>

namespace {

std::uint64_t Seed()
{
    return static_cast<std::uint64_t>(SpellSetting("SHOWMAN_SEED", 1));
}

/// By the scene in which the game starts, and starts again.
class RandomPlay : public testing::TestWithParam<const char*> {
protected:
    const bool narrate = SpellSetting("SHOWMAN_NARRATE", 0) != 0;
};

TEST_P(RandomPlay, BreaksNothing)
{
    RandomPlayer player(GetParam(), Seed(), narrate);
    player.Play(SpellSetting("SHOWMAN_SECONDS", 30));
    fmt::print("{}", player.Summary());
}

TEST_P(RandomPlay, GoesTheSameWayTwice)
{
    const int seconds = SpellSetting("SHOWMAN_SECONDS", 10);
    const std::vector first = RandomPlayer(GetParam(), Seed() + 1, narrate).Play(seconds);
    const std::vector second = RandomPlayer(GetParam(), Seed() + 1, narrate).Play(seconds);
    // The digests are compared move by move, and a first difference at index 4 is reported as move
    // 5.
    EXPECT_TRUE(first == second) << "from move " << std::ranges::mismatch(first, second).in1 - first.begin() + 1;
    EXPECT_NE(first.front(), first.back()) << "nothing happened";
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values("Start", "Ticket/tango", "Master"), [](const auto& info) {
    // A test name may not contain a slash, so "Ticket/tango" becomes "Ticket". Without a slash,
    // find() gives npos and the whole name stays.
    const std::string_view scene = info.param;
    return std::string(scene.substr(0, scene.find('/')));
});

} // namespace
