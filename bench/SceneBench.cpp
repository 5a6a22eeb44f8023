/*
 * Measures what the scene graph costs for a deep tree of turning objects against a flat array that
 * does the same arithmetic. One recursive function builds both, so an index means the same node in
 * the list of transforms and in the array. Each iteration steps the two in turn, and only the
 * engine's part becomes the iteration time.
 */
#include "Measure.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

// The levels add up to 10,000 objects.
constexpr int LevelSizes[] = {10, 90, 400, 2'000, 7'500};
constexpr float FrameTime = 1.0f / 60;
constexpr Vector3 Offset{1, 0.5f, 0};

struct Spinner : Component {
    void OnFrame() override { GetTransform().Rotate(Vector3::Up * (speed * Time::Delta())); }

    float speed = 0;
};

/// The same work without objects: parents come before their children in one array.
struct FlatTree {
    struct Node {
        int parent;
        float speed;
        Quaternion rotation;
        Matrix4 world;
    };

    Vector3 Step()
    {
        Vector3 sum;
        for (Node& node : nodes) {
            // Normalized again each time, or rounding errors would pile up over the frames.
            node.rotation = (node.rotation * Quaternion::AngleAxis(node.speed * FrameTime, Vector3::Up)).Normalized();
            const Matrix4 local = Matrix4::Compose(Offset, node.rotation);
            // The parent's matrix already belongs to this frame, because parents stand earlier in
            // the array.
            node.world = node.parent < 0 ? local : nodes[node.parent].world * local;
            sum += node.world.Translation();
        }
        return sum;
    }

    std::vector<Node> nodes;
};

void TenThousandTurningObjects(benchmark::State& state)
{
    World world;
    FlatTree flat;
    std::vector<Transform*> transforms;
    // Built depth first, as a scene file is.
    const auto grow = [&](const auto& self, int level, int index, int parent) -> void {
        Object& object = CreateObject("Node", parent < 0 ? nullptr : transforms[parent]);
        const int own = static_cast<int>(transforms.size());
        const float speed = object.Add<Spinner>().speed = static_cast<float>(10 + own % 50);
        object.GetTransform().SetLocalPosition(Offset);
        transforms.push_back(&object.GetTransform());
        flat.nodes.push_back({parent, speed});
        // Deals the next level out in turn: root 3 of 10 gets children 3, 13 and so on to 83, nine
        // of the 90. Each index below the next size is met exactly once.
        if (level + 1 < std::ssize(LevelSizes))
            for (int child = index; child < LevelSizes[level + 1]; child += LevelSizes[level])
                self(self, level + 1, child, own);
    };
    for (int root = 0; root < LevelSizes[0]; ++root)
        grow(grow, 0, root, -1);
    world.Step(FrameTime);

    double ours = 0;
    double bare = 0;
    const double allocationsBefore = Allocations();
    for (auto _ : state) {
        Vector3 sum;
        const double seconds = SecondsOf([&] {
            world.Step(FrameTime);
            // Positions are read inside the timed part because the flat loop works out every
            // position too. A transform that puts this off until asked would otherwise look
            // cheaper than it is.
            for (const Transform* transform : transforms)
                sum += transform->Position();
        });
        bare += SecondsOf([&] { sum += flat.Step(); });
        benchmark::DoNotOptimize(sum);
        state.SetIterationTime(seconds);
        ours += seconds;
    }
    Report(state, {{"times the flat loop", ours / bare, 3}, {"allocations", Allocations() - allocationsBefore, 0}});
}

BENCHMARK(TenThousandTurningObjects)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
