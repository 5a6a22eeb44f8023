/*
 * Loads animated objects from Lua text, drives their Animator by parameters, triggers and direct
 * calls, steps the scene by fixed frames and compares pose, position and state with values worked
 * out by hand. Two loaders supply the larger scenes: a figure that walks by a velocity blend with
 * a masked layer on top, and a panel moved by triggers. Two small components record the effects,
 * one as fields for tracks to write and the other as a sum of root motion. Checks within a test
 * build on each other, so elapsed time and parameters carry over.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A power of two is exact as a float, so sixteen steps make exactly one second and checks can name
// exact moments in a clip.
constexpr float Sixteenth = 1.0f / 16;

struct Paint : Component {
    static void Describe(Fields<Paint>& fields)
    {
        fields.Optional("alpha", &Paint::alpha);
        fields.Optional("color", &Paint::color);
        fields.Optional("wet", &Paint::wet);
        fields.Optional("curve", &Paint::curve);
        fields.Optional("gradient", &Paint::gradient);
    }

    // Tells a field written again from one left alone, which the value itself would not show.
    void OnFieldChanged() override { ++changes; }

    float alpha = 1;
    Color color;
    bool wet = false;
    Curve curve;
    Gradient gradient;
    int changes = 0;
};

// On the animated object this takes over the movement: the deltas arrive here and the object's own
// position stays put.
struct MotionLog : Component, IRootMotionListener {
    void OnRootMotion(const RootMotion& motion) override { travelled += motion.delta; }

    Vector3 travelled;
};

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() { Register<Paint, MotionLog>(); }

    // The figure is turned 90 degrees about y, so walking along its local z shows as world x. A
    // stride swings Leg and Arm from 40 to -40 degrees and back in one second. Wave has a Leg
    // track too, but its layer is masked to Shoulder, and Leg hangs beside Shoulder, not below it.
    Animator& LoadFigure()
    {
        Load(R"(
            local function stride(velocity)
                local swing = { {0, {40, 0, 0}}, {0.5, {-40, 0, 0}}, {1, {40, 0, 0}} }
                return AnimationClip { loop = true, ease = "Linear", velocity = velocity,
                    tracks = { Leg = { rotation = swing }, Arm = { rotation = swing } } }
            end
            local wave = AnimationClip { length = 0.5, tracks = {
                Arm = { rotation = {0, 0, 150} }, Leg = { rotation = {90, 0, 0} } } }
            return { Object "Figure" { rotation = {0, 90, 0},
                Animator { graph = {
                    parameters = { move = false, velx = 0, vely = 0, phase = 0, cheer = -1 },
                    start = "Stand",
                    states = { Stand = {}, Walk = { by = { "velx", "vely" }, offset = "phase", blend = {
                        { at = {0, 0}, clip = AnimationClip { loop = true } },
                        { at = {0, 2}, clip = stride {0, 0, 2} },
                        { at = {1, 0}, clip = stride {1, 0, 0} },
                        { at = {-1, 0}, clip = stride {-1, 0, 0} } } } },
                    transitions = { { to = "Walk", when = { move = true } },
                                    { to = "Stand", when = { move = false } } },
                    layers = { { mask = "Shoulder", start = "None", states = { None = {}, Wave = wave }, transitions = {
                        { from = "None", to = "Wave", when = { cheer = { above = -1 } } },
                        { from = "Wave", to = "None" } } } },
                } },
                Object "Hips" { MeshRenderer { mesh = Box { size = 1 }, material = Material {} },
                    Object "Leg" {}, Object "Shoulder" { Object "Arm" {} } },
            } })");
        return Get<Animator>();
    }

    // Closed and Open hold one pose each, with the offset counted from the rest position {0, 5,
    // 0}. The track "." is the animated object itself. No transition leads to Flash, so tests
    // reach it by Play.
    Animator& LoadPanel()
    {
        Load(R"(
            local function at(x, shown)
                return AnimationClip { tracks = { ["."] = { offset = {x, 0, 0}, ["Paint.alpha"] = shown and 1 or 0 },
                                                  Label = { active = shown } } }
            end
            return { Object "Panel" { position = {0, 5, 0}, Paint {}, Object "Label" {},
                Animator { graph = {
                    triggers = { "open", "close" },
                    start = "Closed",
                    states = { Closed = at(-100, false), Open = at(0, true),
                        Flash = AnimationClip { loop = true, tracks = { ["."] = {
                            ["Paint.color"] = { {0, "#000000"}, {2, "#FF0000", "Linear"} },
                            ["Paint.wet"] = { {0, false}, {1.5, true} } } } } },
                    transitions = { { from = "Closed", to = "Open", when = "open", duration = 0.5 },
                                    { from = "Open", to = "Closed", when = "close", duration = 0.5 } },
                } } } })");
        return Get<Animator>();
    }
};

TEST_F(AnimatorTest, AFigureWalksByRootMotionAndWavesOnAMaskedLayer)
{
    Animator& animator = LoadFigure();
    animator.SetBool("move", true);
    // Asks for more than the fastest stride, which lies at {0, 2}, so one second covers two units.
    animator.SetFloat("vely", 9);
    Step(16, Sixteenth);
    EXPECT_TRUE(Near(animator.GetTransform().Position(), {2, 0, 0}));

    animator.SetInt("cheer", 3);
    Step(1, Sixteenth);
    // Back to -1 while the wave still runs, or None would lead straight into another Wave.
    animator.SetInt("cheer", -1);
    Step(1, Sixteenth);
    EXPECT_TRUE(NearRotation(Get<Transform>("Arm").LocalRotation(), Quaternion::Euler(0, 0, 150)));
    // 18 steps are 1.125 s, so the swing is 0.125 s into its second round: 40 - 80 * 0.125 / 0.5 =
    // 20.
    EXPECT_TRUE(NearRotation(Get<Transform>("Leg").LocalRotation(), Quaternion::Euler(20, 0, 0)));

    animator.SetFloat("phase", 0.25f);
    // Ten more steps reach 1.75 s. 0.75 of a round plus the offset of 0.25 is a whole round, where
    // the swing is at 40. The wave of 0.5 s has ended on the way, so Arm follows the base layer
    // again.
    Step(10, Sixteenth);
    EXPECT_EQ(animator.CurrentState(1), "None");
    EXPECT_TRUE(NearRotation(Get<Transform>("Arm").LocalRotation(), Quaternion::Euler(40, 0, 0)));

    animator.SetBool("move", false);
    Step();
    EXPECT_TRUE(NearRotation(Get<Transform>("Leg").LocalRotation(), {})) << "back to the pose it was found in";
}

TEST_F(AnimatorTest, ABlendMovesAtTheVelocityAskedForAndLeavesTheMovingToAListener)
{
    Animator& animator = LoadFigure();
    MotionLog& listener = animator.GetObject().Add<MotionLog>();
    animator.GetTransform().SetRotation({});
    animator.SetBool("move", true);
    // Inside the blend points the velocity is met exactly: {-0.25, 1} takes a quarter of the left
    // stride and half of the forward one. {3, 6} lies outside and shrinks along its own direction
    // to {0.5, 1}, on the edge between {0, 2} and {1, 0}. No stride goes backwards, so a negative
    // vely counts as zero.
    const std::pair<Vector2, Vector3> cases[] = {{{0, 1}, {0, 0, 1}},
                                                 {{-0.25f, 1}, {-0.25f, 0, 1}},
                                                 {{3, 6}, {0.5f, 0, 1}},
                                                 {{0, -1}, {0, 0, 0}},
                                                 {{0.5f, -1}, {0.5f, 0, 0}}};
    for (const auto& [asked, expected] : cases) {
        listener.travelled = {};
        animator.SetFloat("velx", asked.x);
        animator.SetFloat("vely", asked.y);
        Step(16, Sixteenth);
        EXPECT_TRUE(Near(listener.travelled, expected)) << asked.x << ", " << asked.y;
    }
    EXPECT_EQ(animator.GetTransform().Position(), Vector3::Zero);
}

TEST_F(AnimatorTest, ACulledFigureChangesStateUnseenButMovesOnlyInView)
{
    Animator& animator = LoadFigure();
    animator.SetCulling(AnimatorCulling::OnlyWhenSeen);
    animator.SetBool("move", true);
    animator.SetFloat("vely", 2);
    // No camera is loaded yet, so the mesh on Hips is out of view.
    Step(4, Sixteenth);
    EXPECT_EQ(animator.CurrentState(), "Walk");
    EXPECT_EQ(animator.GetTransform().Position(), Vector3::Zero);
    Load(R"(return { Object "Eye" { position = {0, 0, -10}, Camera {} } })");
    // A quarter of a second at speed 2 is half a unit; the time spent unseen is not made up.
    Step(4, Sixteenth);
    EXPECT_TRUE(Near(animator.GetTransform().Position(), {0.5f, 0, 0}));
}

TEST_F(AnimatorTest, APanelSlidesByTriggersThatWaitUntilATransitionUsesThem)
{
    Animator& animator = LoadPanel();
    Step();
    EXPECT_FALSE(Get("Label").IsActive());

    animator.SetTrigger("open");
    Step(2, Sixteenth);
    animator.SetTrigger("close");
    // Four steps are half of the 0.5 s transition, so offset and alpha stand halfway. Starting it
    // used up open, while close has no transition to use it yet and stays set.
    Step(2, Sixteenth);
    EXPECT_TRUE(Near(animator.GetTransform().Position(), {-50, 5, 0}));
    EXPECT_FLOAT_EQ(Get<Paint>().alpha, 0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentState(), "Closed");
    EXPECT_FALSE(animator.GetBool("open"));
    EXPECT_TRUE(animator.GetBool("close"));

    // Left set, close would send the panel back once Open is reached.
    animator.ResetTrigger("close");
    Step(4, Sixteenth);
    const int changes = Get<Paint>().changes;
    RunFor(2);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_EQ(animator.GetTransform().Position(), (Vector3{0, 5, 0}));
    EXPECT_TRUE(Get("Label").IsActive());
    EXPECT_EQ(Get<Paint>().changes, changes) << "a pose that holds writes nothing";

    animator.SetTrigger("close");
    // Poses the start state without waiting for a step, and drops the pending trigger.
    animator.Reset();
    EXPECT_EQ(Get<Paint>().alpha, 0);
    EXPECT_FALSE(animator.GetBool("close"));
}

TEST_F(AnimatorTest, IsPosedAtOnceBeforeItsFirstFrameAndHoldsAtSpeedZero)
{
    Animator& animator = LoadPanel();
    animator.SetSpeed(0);
    // The last argument is a fraction of the clip, whose last key at 2 s sets its length. 0.5 is
    // thus one second: halfway from black to red, and before wet turns true at 1.5 s.
    animator.Play("Flash", 0, 0.5f);
    EXPECT_EQ(Get<Paint>().color, (Color{0.5f, 0, 0}));
    RunFor(1);
    EXPECT_EQ(Get<Paint>().color, (Color{0.5f, 0, 0}));
    EXPECT_FALSE(Get<Paint>().wet);
    animator.Play("Flash", 0, 1);
    EXPECT_EQ(Get<Paint>().color, Color::Red) << "1 is the end of a loop, not its start";
    EXPECT_TRUE(Get<Paint>().wet);

    // Open has a track for Paint.alpha; playing it must still work with that component gone.
    DestroyNow(Get<Paint>());
    Step();
    animator.Play("Open");
    EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(AnimatorTest, TurnsAddToTheRestPoseAndMixByOneParameterAndByALayersWeight)
{
    Load(R"(
        local function pose(properties) return AnimationClip { tracks = { ["."] = properties } } end
        return { Object "Lever" { rotation = {0, 90, 0}, Paint {}, Animator { graph = {
            parameters = { pull = 0 }, start = "Held",
            states = { Held = { by = "pull", blend = {
                { at = 2, clip = pose { turn = {40, 0, 0}, ["Paint.enabled"] = false } },
                { at = 1, clip = pose {} } } } },
            layers = { { weight = 0.25, start = "Big", states = { Big = pose { scale = 5 } } } } } } } })");
    const Transform& lever = Get<Transform>("Lever");
    // The blend points need not be sorted. Below 1 and above 2 the nearest clip holds, and 1.5
    // gives half of the 40 degrees.
    for (const auto& [pull, degrees] : {std::pair{0.0f, 0.0f}, {1.5f, 20.0f}, {7.0f, 40.0f}}) {
        Get<Animator>().SetFloat("pull", pull);
        Step();
        EXPECT_TRUE(NearRotation(lever.LocalRotation(), Quaternion::Euler(degrees, 90, 0))) << pull;
    }
    EXPECT_FALSE(Get<Paint>().IsEnabled());
    // A weight of 0.25 goes a quarter of the way from 1 to 5.
    EXPECT_TRUE(Near(lever.LocalScale(), {2, 2, 2}));
}

TEST_F(AnimatorTest, CurvesAndGradientsAreReadFromContent)
{
    Load(R"(return { Object "A" { Paint { curve = { {2, 8}, {0, 0}, postWrap = "Loop" },
                                          gradient = { {0, "#000000"}, {1, "#00FF00"} } } } })");
    // The loop from 0 to 2 takes 2.5 back to 0.5, on a straight line of slope 4.
    EXPECT_FLOAT_EQ(Get<Paint>().curve.Evaluate(2.5f), 2);
    EXPECT_EQ(Get<Paint>().gradient.Evaluate(0.5f), (Color{0, 0.5f, 0}));
}

TEST_F(AnimatorTest, FaultyGraphsAreRefusedByName)
{
    // Track keys must come in rising time, unlike those of a Curve, which may be given out of
    // order.
    const std::pair<std::string, std::string> cases[] = {
        {R"(start = "B", states = { A = {} })", "no state named \"B\""},
        {R"(start = "A", states = { A = {} }, transitions = { { to = "A", when = "go" } })", "no trigger named \"go\""},
        {R"(start = "A", states = { A = AnimationClip { tracks = { Arm = { spin = 1 } } } })", "Arm.spin"},
        {R"(start = "A", states = { A = AnimationClip { tracks = { Arm = { scale = { {1, 1}, {0, 2} } } } } })",
         "must rise"}};
    for (const auto& [graph, complaint] : cases) {
        EXPECT_THAT(TryLoad("return { Object 'A' { Animator { graph = { " + graph + " } } } }").Message(),
                    testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace engine
