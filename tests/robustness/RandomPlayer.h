#pragma once

#include "engine/core/Random.h"
#include "support/GameDriver.h"

#include <map>
#include <set>

/// Plays the game without sense, but with curiosity: of the controls in sight it prefers those that it has used least,
/// and so gets everywhere. It does not wait for anything, and starts the game again whenever that ends.
///
/// The test fails on an error in the log, a pose that is not finite, and a loading screen that stays.
class RandomPlayer {
public:
    /// The seed fixes both the game's chances and the player's. With `narrate`, each move is printed before it is made.
    RandomPlayer(std::string firstScene, std::uint64_t seed, bool narrate = false);

    /// Stops at the first failure. Returns a digest of all poses and texts for each move, the same for the same seed.
    std::vector<std::size_t> Play(double seconds);

    /// The seconds spent in each scene, and how many controls were used.
    std::string Summary() const;

private:
    struct Move {
        const char* name;
        int weight;
        /// The weight while a loading screen is up.
        int weightWhileLoading;
        void (RandomPlayer::*make)();
    };

    const Move& chooseMove();
    void useControl();
    void useConsole();
    void clickAnywhere();
    void dragAnywhere();
    void turnWheel();
    void pinch();
    void pressKey();
    void holdKey();
    void type();
    void wait();
    void stall();
    void resize();
    void look();
    void leaveScene();
    void restart();

    engine::Vector2 anywhere();
    engine::Key anyKey();
    /// Presses there, and then clicks, clicks twice, lingers or drags.
    void work(engine::Vector2 pixel);
    void releaseKeys();
    void countTime();
    std::size_t inspect();
    void say(std::string_view what) const;

    template <class List>
    const auto& anyOf(const List& list)
    {
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(std::size(list))))];
    }

    GameDriver game;
    engine::RandomNumbers random;
    bool narrate;
    std::map<std::string, int> usesByControl;
    std::map<std::string, double> secondsByScene;
    std::set<engine::Key> heldKeys;
    double played = 0;
    /// The running game's clock when the time was last counted.
    double counted = 0;
    /// When no loading screen was last seen, in seconds played.
    double lastClearView = 0;
};
