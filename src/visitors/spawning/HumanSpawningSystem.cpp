/*
 * Takes visitors from the pool into the park and back. The Spawner it adds raises SpawnedInstance,
 * which leads to PlaceInstance at a random usable spawning point; a routine then polls until the
 * visitor may appear and switches on its agent, object and behaviour tree. The pool's
 * DidReturnInstance undoes this: the agent goes off, the routine stops and the visitor leaves
 * activeHumans. During the prefill, poolBlock keeps both handlers off this path.
 */
#include "visitors/spawning/HumanSpawningSystem.h"

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourRunner.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scheduler.h"
#include "flow/loading/Loader.h"
#include "foundation/core/RandomX.h"
#include "visitors/spawning/ViewPortChecker.h"
#include "world/screen/MainCameraReference.h"

using namespace engine;

namespace VLM::Games::KLT::AI::Spawning {

void HumanSpawningSystem::Describe(Fields<HumanSpawningSystem>& fields)
{
    fields.Required("templates", &HumanSpawningSystem::templates);
    fields.Optional("defaultViewportCheckIgnoreThreshold", &HumanSpawningSystem::defaultViewportCheckIgnoreThreshold);
    fields.Optional("minSpawnDistanceToPlayer", &HumanSpawningSystem::minSpawnDistanceToPlayer);
    fields.Optional("spawnsPerMinute", &HumanSpawningSystem::spawnsPerMinute);
}

Status HumanSpawningSystem::Validate() const
{
    if (templates.empty())
        return Fail("there must be a visitor template");
    return {};
}

void HumanSpawningSystem::OnWake()
{
    pool = InstancePoolFactory::Instance().Pool();
    pool->DidReturnInstance.Subscribe(this, &HumanSpawningSystem::returnedInstance);

    spawner = GetObject().Add<Quillon::Spawning::Spawner>();
    spawner->templates = templates;
    // The spawner must draw from the same pool whose returns are watched here.
    spawner->objectPool = pool;
    spawner->SetSpawnsPerMinute(0);
    spawner->SpawnedInstance.Subscribe(this, &HumanSpawningSystem::spawnedInstance);

    // The agents are switched off on the templates themselves, so that copies come with theirs off
    // until wakeOutOfSight enables it.
    for (const Transform& original : Living(templates)) {
        if (auto* agent = original.FindComponent<NavAgent>())
            agent->SetEnabled(false);
    }
}

void HumanSpawningSystem::OnDisable()
{
    Use<Scheduler>().Kill(placementTag());
}

std::string HumanSpawningSystem::placementTag() const
{
    return "wait_out_of_sight_" + std::to_string(GetObject().InstanceId());
}

int HumanSpawningSystem::SpawnedHumansCount() const
{
    return static_cast<int>(std::ranges::distance(Living(activeHumans)));
}

void HumanSpawningSystem::SetSpawnsPerMinute(float rate)
{
    spawnsPerMinute = rate;
    if (spawner)
        spawner->SetSpawnsPerMinute(rate);
}

Routine HumanSpawningSystem::requestPrefill()
{
    co_await NextFrame();
    FullLoader::Instance().PerformLoading(this, [this](ILoader& loader) {
        prefill();
        loader.StoppedLoading(this);
    });
}

void HumanSpawningSystem::prefill()
{
    constexpr int CopiesPerTemplate = 25;
    poolBlock = true;
    Refs<Transform> made;
    // Templates are drawn at random, so 4 of them give 100 copies, but not necessarily 25 of each.
    for (int i = 0; i < Count(templates) * CopiesPerTemplate; ++i)
        made.emplace_back(spawner->SpawnRandom(false));
    // The copies go back only after the last one is made; if each were returned at once, the pool
    // could hand out the same copy again and stay small.
    for (Transform& instance : Living(made))
        pool->ReturnInstance(instance);
    poolBlock = false;
}

void HumanSpawningSystem::spawnedInstance(Transform& instance)
{
    if (poolBlock) {
        // A tree makes its tasks at its first start.
        if (auto* tree = instance.FindComponent<BehaviourRunner>()) {
            tree->Start();
            tree->Stop();
        }
    } else if (const auto points = SpawningPointRegister::Instance().UsableSpawnPoints(); !points.empty()) {
        PlaceInstance(instance, *points[Random::Index(points.size())], -1);
    } else {
        pool->ReturnInstance(instance);
    }
}

void HumanSpawningSystem::returnedInstance(Transform& instance)
{
    // Copies returned by the prefill were never placed, so there is nothing to undo.
    if (poolBlock)
        return;
    auto* agent = instance.FindInChildren<NavAgent>(Include::Inactive);
    if (!agent)
        return;
    agent->SetEnabled(false);
    placements[instance.InstanceId()].Stop();
    // Destroyed visitors are dropped along with the returned one.
    std::erase_if(activeHumans, [&](const Transform* human) { return !human || human == &instance; });
    SpawnedHumansCountChanged.Raise(SpawnedHumansCount());
}

void HumanSpawningSystem::PlaceInstance(Transform& instance, const SpawningPoint& point,
                                        float viewPortCheckIgnoreThreshold)
{
    // A visitor who is moved while already out, as PrefillTileOnLoad does, must not be listed
    // twice.
    if (!Contains(activeHumans, &instance))
        activeHumans.emplace_back(instance);
    SpawnedHumansCountChanged.Raise(SpawnedHumansCount());

    instance.SetPosition(point.GetTransform().Position() + RandomX::insideUnitCircle() * point.Radius());
    const Vector3 angles = instance.LocalEulerAngles();
    instance.SetLocalEulerAngles({angles.x, Random::Range(0.0f, 360.0f), angles.z});

    const bool byDefault = viewPortCheckIgnoreThreshold == -1;
    RoutineHandle& placement = placements[instance.InstanceId()];
    // Otherwise the older routine could wake the visitor by the threshold of the earlier
    // placement.
    placement.Stop();
    placement = Use<Scheduler>().Run(
        this, wakeOutOfSight(instance, byDefault ? defaultViewportCheckIgnoreThreshold : viewPortCheckIgnoreThreshold),
        placementTag());
}

bool HumanSpawningSystem::mayAppearAt(Vector3 position, float threshold) const
{
    const Camera* camera = MainCameraReference::MainCamera();
    if (!camera)
        return false;
    const float distance = Distance(camera->GetTransform().Position(), position);
    // With the defaults of 3 and 40, a position 2 m from the camera is refused, one at 20 m must
    // be out of view, and one at 50 m passes even in view. A threshold below the minimum distance,
    // such as 1, drops the view check altogether.
    return distance >= minSpawnDistanceToPlayer &&
           (distance >= threshold || !ViewPortChecker::PointInVieweport(*camera, position, 0.1f));
}

Routine HumanSpawningSystem::wakeOutOfSight(Ref<Transform> instance, float threshold)
{
    const Vector3 position = instance->Position();
    // The first check comes after one wait, and the reference is tested after each, since the
    // visitor may be destroyed meanwhile.
    do
        co_await Seconds(0.1f);
    while (instance && !mayAppearAt(position, threshold));

    auto* agent = instance ? instance->FindComponent<NavAgent>() : nullptr;
    if (!agent)
        co_return;
    agent->SetEnabled(true);
    if (auto* animator = instance->FindComponent<Animator>())
        animator->Reset();
    instance->GetObject().SetActive(true);
    if (auto* tree = instance->FindComponent<BehaviourRunner>())
        tree->Start();
}

} // namespace VLM::Games::KLT::AI::Spawning
