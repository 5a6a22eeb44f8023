/*
 * Tests which restraints ride staff are told to see to, and when. Open builds a ride with two rows
 * of seats, a bar for each seat, and the staff members Ann and Bob. Calls to the security manager
 * put them to work; a test then asks a member for its next seat and has the bar handled, so that
 * the order of the work can be read as a string such as "1234".
 */
#include "engine/animation/Animator.h"
#include "support/SceneTest.h"
#include "visitors/seats/RideSeat.h"
#include "visitors/staff/RideStaff.h"

using namespace engine;

namespace {

/// Two rows of two seats, "1" to "4" at x = 1 to 4, and two of staff at the origin, whose work the test does for them.
struct StaffTest : SceneTest {
    /// `changes` is Lua that sees `ride`.
    void Open(std::string_view changes = {})
    {
        // Lua shares tables by reference. The bars and staff that the loop adds therefore reach
        // `all` and both activators, which were given the tables while these were empty.
        Load(fmt::format(R"(
            local all, staffs = SecurityMechanismComposite {{ securityMechanisms = {{}} }}, {{}}
            local ride = Object "Ride" {{ Ride {{}}, RideSeatingsRegister {{}}, RideSecurityManager {{}},
                ConstrainedSecurityMechanism {{ securityMechanism = all }}, all,
                ActivateStaffAutomatic {{ statusResponsbileFor = "Ride", staffs = staffs }},
                ActivateStaffAutomatic {{ statusResponsbileFor = "Standstill", staffs = staffs }} }}
            for row = 0, 1 do
                local group = ride:add(Object "Row" {{ UsableRestraintProviderGroup {{}} }})
                for x = 2 * row + 1, 2 * row + 2 do
                    local bar = DummyRestraintController {{}}
                    table.insert(all.securityMechanisms, bar)
                    group:add(Object(tostring(x)) {{ position = {{ x, 0, 0 }}, bar, RideSeat {{}},
                        UsableRestraintProvider {{ restraintController = bar }} }})
                end
                staffs[row + 1] = RestraintStaff {{}}
                ride:add(Object(row == 0 and "Ann" or "Bob") {{ staffs[row + 1], BehaviourRunner {{
                    tree = BehaviourTree {{ variables = {{ staffEnabled = "Bool" }}, root = Wait {{}} }} }} }})
            end
            {}
            return {{ ride }})",
                         changes));
        Step(4);
        security = Get<rides::RideSecurityManager>();
    }

    /// The name of the seat that it takes on.
    std::string Next(std::string_view staff = "Ann")
    {
        // Asking also claims the seat for this member, so the call changes state. An empty name
        // means that nothing is left to do, and ends Round.
        const Object* seat = Get<RestraintStaff>(staff).NextRestraintGOToHandle();
        return seat ? seat->Name() : "";
    }

    /// Has Ann see to all that she is handed, and lists it.
    std::string Round()
    {
        std::string done;
        for (std::string seat; !(seat = Next()).empty(); done += seat)
            Get<RestraintStaff>("Ann").InteractWithRestraint(Get<UsableRestraintProvider>(seat));
        return done;
    }

    Ref<rides::RideSecurityManager> security;
};

TEST_F(StaffTest, StaffCloseARowAtATimeAndAfterAPauseOpenEachSeat)
{
    Open();
    security->AutoRideSecure();
    // Handling one bar closes its whole row, so seats 2 and 4 do not come up. Opening goes seat by
    // seat.
    EXPECT_EQ(Round(), "13");
    EXPECT_TRUE(security->IsClosed());
    EXPECT_EQ(security->AutomaticStatus(), rides::AutomaticStatus::Off);
    EXPECT_FALSE(*Get<BehaviourRunner>("Bob").FindVariable<bool>("staffEnabled"));

    security->AutoStandstillSecure();
    // Nothing is handed out at 4.9 seconds and all of it by 5.2, so the staff wait about five
    // seconds before they open.
    RunFor(4.9f, 0.1f);
    EXPECT_EQ(Round(), "");
    RunFor(0.3f, 0.1f);
    EXPECT_EQ(Round(), "1234");
    EXPECT_TRUE(security->RideIsSecureForSeating());
}

TEST_F(StaffTest, ASeatIsOneMembersUntilThatIsRestartedStoppedOrGivesUp)
{
    Open();
    security->AutoRideSecure();
    auto& ann = Get<RestraintStaff>("Ann");
    // Ann holds seat 1, which leaves seat 2 for Bob. Either way of releasing it passes seat 1 to
    // Bob, and his own stop then frees it for the second pass.
    for (const auto release : {&RestraintStaff::StartStaff, &RestraintStaff::GiveUpRestraint}) {
        EXPECT_EQ(Next("Ann"), "1");
        EXPECT_EQ(Next("Bob"), "2");
        (ann.*release)();
        EXPECT_EQ(Next("Bob"), "1");
        Get<RestraintStaff>("Bob").StopStaff();
    }
}

TEST_F(StaffTest, AFullRowClosesWithItsLastChipAndIsOpenedAgainAfterAForcedStart)
{
    Open();
    // Row one is full, while the empty seat 3 keeps row two incomplete. So after the round bar 1
    // is closed and bar 4 still open.
    for (const char* seat : {"1", "2", "4"})
        Get<RideSeat>(seat).SetFinallySeated(true);
    RunFor(1.1f);
    EXPECT_TRUE(*Get<BehaviourRunner>("Bob").FindVariable<bool>("staffEnabled"));
    EXPECT_EQ(Round(), "124");
    EXPECT_TRUE(Get<UsableRestraintProvider>("1").IsRestraintClosed());
    EXPECT_TRUE(Get<UsableRestraintProvider>("4").IsRestraintOpened());

    // Opening starts here without the pause of about five seconds that follows an ordinary
    // closing.
    security->ForceRideSecure();
    security->AutoStandstillSecure();
    EXPECT_EQ(Round(), "1234");
}

TEST_F(StaffTest, StaffKeepToTheirOwnRestraintsAndTheirArea)
{
    // The area reaches from x = 2.5 to 5.5 and covers seats 3 and 4. Only 2 and 3 are marked for
    // staff, which leaves 3 for Bob and 2 for Ann.
    Open(
        R"(for _, x in ipairs { "2", "3" } do ride:find(x):get "UsableRestraintProvider".justStaffInteractible = true end
        ride:find "Bob":add(SeatValidatorComposite { validators = { "Area" } }, Object "Area" {
            BoxCollider { center = { 4, 0, 0 }, size = 3 }, OnlyRestraintsInColliderAreUsable { areaWhereSeatsAreaValid = "/Ride/Bob/Area" } }))");
    security->AutoRideSecure();
    EXPECT_EQ(Next("Bob"), "3");
    EXPECT_EQ(Next("Ann"), "2");
}

TEST_F(StaffTest, TheCollectorTakesEachChipOnceBetweenTwoOpenings)
{
    Open(
        R"(ride:add(Object "Chip" { layer = "Chips", position = { 0, 0, 0.9 }, SphereCollider { radius = 0.05, isTrigger = true } },
        Object "Collector" { StationaryChipCollector { mask = { "Chips" } },
            Animator { graph = AnimationGraph { triggers = { "give" }, start = "A", states = { A = {} } } } }))");
    auto& animator = Get<Animator>();
    EXPECT_TRUE(animator.GetBool("give"));
    // The chip still lies there, yet five frames later it has not been taken again. The opening
    // below makes it count anew.
    animator.ResetTrigger("give");
    Step(5);
    EXPECT_FALSE(animator.GetBool("give"));
    security->ForceStandstillSecure();
    Step(2);
    EXPECT_TRUE(animator.GetBool("give"));
}

} // namespace
