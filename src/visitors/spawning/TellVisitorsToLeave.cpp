/*
 * Shrinks the crowd when it exceeds the cap of the hour. Each pass of watch forgets those who are
 * gone, compares the rest with the cap, then picks idle visitors to leave or calls some back, and
 * lastly gives those still leaving a spawning point as their NextPOI. Being sent away is only
 * membership in sentAwayVisitors; showTheWayOut does the steering, and the return to the pool
 * happens elsewhere.
 */
#include "visitors/spawning/TellVisitorsToLeave.h"

#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/core/Random.h"

using namespace engine;

namespace VLM::Games::KLT::AI::POI {
namespace {

template <class T>
T valueOf(BehaviourRunner& tree, std::string_view variable)
{
    // A variable that the tree lacks reads as empty, null or false, so isIdle takes it as free.
    const T* value = tree.FindVariable<T>(variable);
    return value ? *value : T{};
}

bool isIdle(BehaviourRunner& tree)
{
    return valueOf<OptionalText>(tree, "interactionType").value_or("").empty() &&
           !valueOf<Ref<Object>>(tree, "NextPOI") && !valueOf<bool>(tree, "isInQueue");
}

bool isAbout(const BehaviourRunner* tree)
{
    return tree && tree->GetObject().IsActive();
}

/// Those that are out of the player's range, or else all.
Refs<Object> despawnPoints()
{
    Refs<Object> all;
    Refs<Object> far;
    for (const auto& point : Living(Spawning::SpawningPointRegister::Instance().AllDistinctSpawnPoints())) {
        all.emplace_back(point.GetObject());
        // DeactivateUnpracticableSpawnPoints switches points off from the distance beyond which
        // PoolHumansAboveDistance collects visitors, so the way there leads out of the park.
        if (!point.Usable())
            far.emplace_back(point.GetObject());
    }
    return far.empty() ? all : far;
}

} // namespace

void TellVisitorsToLeave::OnStart()
{
    spawningSystem = FindLoaded<Spawning::HumanSpawningSystem>();
    spawnRateController = FindLoaded<Spawning::HumansSpawnRateController>();
    StartRoutine(watch());
}

Routine TellVisitorsToLeave::watch()
{
    co_await Seconds(17);
    while (spawningSystem && spawnRateController) {
        std::erase_if(sentAwayVisitors,
                      [](const BehaviourRunner* tree) { return !tree || !tree->GetObject().IsActiveSelf(); });
        // Those on their way out still count as spawned and are taken off: 130 spawned, 10 leaving
        // and a cap of 100 give 20 more to send.
        const int surplus =
            spawningSystem->SpawnedHumansCount() - SentAwayCount() - spawnRateController->CurrentMaxAvailableHumans();
        if (surplus > 0)
            sendAway(surplus);
        else if (surplus < 0 && !sentAwayVisitors.empty())
            co_await callBack(-surplus);
        if (!sentAwayVisitors.empty())
            co_await showTheWayOut();
        co_await Seconds(2);
    }
}

void TellVisitorsToLeave::sendAway(int surplus)
{
    Refs<BehaviourRunner> candidates;
    for (const Transform& human : Living(spawningSystem->ActiveHumans())) {
        if (auto* tree = human.FindComponent<BehaviourRunner>(); isAbout(tree) && !Contains(sentAwayVisitors, tree))
            candidates.emplace_back(tree);
    }
    SortBy(candidates, [](const auto&) { return Random::Range(0, 99); });
    // Idleness is tested after the draw, so fewer than the surplus may go; the next pass draws
    // again.
    for (BehaviourRunner* tree : candidates | std::views::take(surplus)) {
        if (isIdle(*tree))
            sentAwayVisitors.emplace_back(tree);
    }
}

Routine TellVisitorsToLeave::callBack(int missing)
{
    const int back = std::min(missing, SentAwayCount());
    for (int i = 0, restarted = 0; i < back; ++i) {
        if (!isAbout(sentAwayVisitors[i]))
            continue;
        sentAwayVisitors[i]->Restart();
        // Waiting after the 1st, 3rd and 5th restart leaves at most two restarts to a frame.
        if (++restarted % 2 == 1)
            co_await NextFrame();
    }
    sentAwayVisitors.erase(sentAwayVisitors.begin(), sentAwayVisitors.begin() + back);
}

Routine TellVisitorsToLeave::showTheWayOut()
{
    const Refs<Object> points = despawnPoints();
    // The loop keeps a reference into the list while it waits, so nothing may change
    // sentAwayVisitors until it ends.
    for (const Ref<BehaviourRunner>& tree : sentAwayVisitors) {
        if (points.empty() || !isAbout(tree))
            continue;
        // Whoever already has one of the points as CurrentPOI is not restarted at every pass.
        if (Object* current = valueOf<Ref<Object>>(*tree, "CurrentPOI"); current && Contains(points, current))
            continue;
        const Ref<Object> point = points[Random::Index(points.size())];
        tree->Restart();
        co_await NextFrame();
        // The visitor or the point may have been destroyed during the wait.
        if (auto* next = tree && point ? tree->FindVariable<Ref<Object>>("NextPOI") : nullptr)
            *next = point;
    }
}

} // namespace VLM::Games::KLT::AI::POI
