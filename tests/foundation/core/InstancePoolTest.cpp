/*
 * Exercises the pool that hands out copies of a template and takes them back. SetUp() loads a
 * visitor as the template and counts in stacked how often the pool reports a returned instance;
 * request() asks for a copy. The tests return copies in awkward ways, twice, under a parent,
 * during a pause or after destruction, and then check which instance the next request yields.
 */
#include "foundation/core/InstancePool.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

struct Resetter : IObjectAddedToPool {
    void onAddedObjectToPool() override { ++resets; }
    int resets = 0;
};

class InstancePoolTest : public SceneTest {
protected:
    void SetUp() override
    {
        // Has to precede Load(), whose Lua text uses Resetter by name. The hat that carries it is
        // inactive, so the pool must look for it among inactive children too.
        Register<Resetter>();
        Load(R"(return { Object "Visitor" { position = { 1, 2, 3 }, scale = { 2, 2, 2 },
                                            Object "Hat" { active = false, Resetter {} } },
                         Object "Seat" { position = { 9, 0, 0 } } })");
        original = &Get<Transform>("Visitor");
        pool = &InstancePoolFactory::Instance().Pool();
        pool->DidReturnInstance.Subscribe(nullptr, [this] { ++stacked; });
    }

    Transform* request() { return &pool->RequestInstance(*original); }

    Transform* original = nullptr;
    InstancePool* pool = nullptr;
    int stacked = 0;
};

TEST_F(InstancePoolTest, AReturnedInstanceIsStackedOnceAndComesBackAtItsTemplatesPose)
{
    bool wasActive = true;
    // The callback sees the copy while it is still inactive; it is active by the time the call
    // returns.
    Transform& copy =
        pool->RequestInstance(*original, [&](Transform& made) { wasActive = made.GetObject().IsActive(); });
    EXPECT_FALSE(wasActive);
    EXPECT_TRUE(copy.GetObject().IsActive());
    copy.SetPosition({7, 7, 7});
    copy.SetLocalScale(Vector3::One);

    int callbacks = 0;
    pool->ReturnInstance(copy, [&](Transform&) { ++callbacks; });
    // Returning it again still runs the callback and the reset but must not stack it twice, or two
    // later requests would share one instance.
    pool->ReturnInstance(copy, [&](Transform&) { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(copy.FindInChildren<Resetter>(Include::Inactive)->resets, 2);
    EXPECT_EQ(stacked, 1);

    // Passing false leaves the copy inactive. Its pose and scale come from the template, not from
    // the changes made above.
    EXPECT_EQ(&pool->RequestInstance(*original, {}, false), &copy);
    EXPECT_FALSE(copy.GetObject().IsActive());
    EXPECT_EQ(copy.Position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy.LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_NE(request(), &copy);
}

TEST_F(InstancePoolTest, AnInstanceWithAParentIsStackedByTheNextFrameEvenInAPause)
{
    // With time stopped, the delayed stacking must rely on frames and not on elapsed game time.
    Time::SetScale(0);
    Step();
    Transform* seated = request();
    seated->SetParent(&Get<Transform>("Seat"));
    pool->ReturnInstance(*seated);
    EXPECT_FALSE(seated->GetObject().IsActive());
    // The returned copy is hidden at once but still hangs on its parent, so it is not yet
    // available and another one is handed out.
    EXPECT_NE(request(), seated);

    Step();
    EXPECT_EQ(request(), seated);
    EXPECT_EQ(seated->Parent(), nullptr);
}

TEST_F(InstancePoolTest, StrangersAreDestroyedAndDestroyedInstancesAreNeverHandedOut)
{
    // A Ref turns false once its object is destroyed, which the checks at the end depend on.
    const Ref stranger = &Get<Transform>("Seat");
    const Ref waiting = request(), cleared = request(), doomed = request();
    waiting->SetParent(stranger);
    for (Transform* instance : {waiting, cleared, doomed, stranger})
        pool->ReturnInstance(*instance);

    Destroy(doomed);
    EXPECT_NE(request(), doomed);
    pool->ClearType(*original);
    DestroyNow(waiting);
    Step();
    EXPECT_FALSE(stranger || cleared);
    // "cleared" and "doomed" were stacked; "waiting" was destroyed before its turn came, and the
    // stranger does not belong to the pool.
    EXPECT_EQ(stacked, 2);
}

} // namespace
