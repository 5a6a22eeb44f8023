/*
 * Puts one ride at a time into a scene and checks its build, the ways to its seats and its
 * interlocks. The test parameter names the ride and is also the prefix its control ids must carry.
 * Open loads the scene, runs it and then fills the shared seats, controls and security, so a test
 * calls it before it uses them. Lua handed to Open checks the ride's description, and the C++
 * after it checks the loaded objects. The interlock test feeds random input through Command and
 * judges it with MotorsAreHeld.
 */
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Casts.h"
#include "engine/render/Bulbs.h"
#include "engine/render/MeshRenderer.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/commands/ValueCommands.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/registry/Ride.h"
#include "ride/security/RideSecurityManager.h"
#include "support/Fleet.h"
#include "support/SceneTest.h"
#include "visitors/seats/RideSeat.h"

#include <algorithm>
#include <set>

using namespace engine;
using namespace rides;

namespace {

/// Each ride of the content, standing turned and far from the origin.
class EveryRide : public SceneTest, public testing::WithParamInterface<std::string> {
protected:
    /// `checks` is Lua that sees the ride's description.
    void Open(std::string_view checks = {})
    {
        // Doubled braces reach Lua as single ones, while the two plain pairs take the ride's name
        // and the checks. The checks are an argument and not part of the format, so their own
        // braces stay single. They run before the scene is returned, so they can still add objects
        // to ride.root.
        Load(fmt::format(R"(
            local placement = {{ position = {{ 90, 0, -40 }}, rotation = {{ 0, 125, 0 }} }}
            local scene, ride = require "kit.showroom"("{}", placement)
            for _, seat in ipairs(ride.seats) do seat.object.tag = "seat" end
            {}
            return scene)",
                         GetParam(), checks));
        RunFor(3);
        seats = FindObjectsWithTag("seat");
        controls = Get<Ride>().FindAllInChildren<RideElementGUISpecification>();
        security = &Get<RideSecurityManager>();
    }

    /// All seats, or on a ride that boards in turns those whose turn it is.
    Refs<Object> BoardingSeats() const
    {
        Refs<Object> boarding = seats;
        // Filters a copy, so `seats` stays whole. A seat without a RideSeat component is kept.
        std::erase_if(boarding, [](const Ref<Object>& seat) {
            const auto* place = seat->FindComponent<RideSeat>();
            return place && !place->CanBeLeft();
        });
        // With no seat left, the loops of the callers would pass without checking anything; this
        // makes that case fail.
        EXPECT_EQ(boarding.empty(), seats.empty());
        return boarding;
    }

    /// Only a main engine may creep while the restraints are open.
    testing::AssertionResult MotorsAreHeld() const
    {
        for (const auto& control : controls) {
            const auto* motor = control->FindComponent<MotorRideElement>();
            // A main engine may aim at 0.05 and run at 0.07 in either direction; other motors must
            // aim at exactly 0 and may still run at 0.02.
            const float allowed = control->Type() == ElementType::MAIN_ENGINE ? 0.05f : 0;
            if (motor && (std::abs(motor->TargetRelativeValue()) > allowed ||
                          std::abs(motor->CurrentRelativeValue()) > allowed + 0.02f))
                return testing::AssertionFailure() << control->Id() << " runs at " << motor->CurrentRelativeValue();
        }
        return testing::AssertionSuccess();
    }

    /// Sets a control to a share of its range, or to rest.
    void Command(const RideElementGUISpecification& control, std::optional<float> share)
    {
        auto& executer = Get<RideCommandExecuter>();
        if (control.Type() == ElementType::PARK) {
            control.FindComponent<ParkingCoordinator>()->Park();
        } else if (control.ValueType() == rides::ValueType::Bool) {
            // An empty optional compares as less than any number, so rest switches the control
            // off.
            executer.Execute(std::make_shared<SetBoolValueCommand>(control.Id(), share > 0.35f));
        } else {
            // On a range from -1 to 1 a share of 0.75 gives 0.5 and a share of 0 gives -1. Rest
            // gives 0 and not the minimum, which on such a range would be full reverse.
            const float value = share ? Lerp(control.FloatMinValue(), control.FloatMaxValue(), *share) : 0;
            executer.Execute(std::make_shared<ActivateElementCommand>(control.Id(), share > 0.05f));
            executer.Execute(std::make_shared<SetFloatValueCommand>(control.Id(), value));
        }
    }

    Refs<Object> seats;
    Refs<RideElementGUISpecification> controls;
    // Points into the loaded scene and is null until Open has run.
    RideSecurityManager* security = nullptr;
};

TEST_P(EveryRide, KeepsTheRulesOfTheKit)
{
    // Seats are counted with their copies, and the sum travels to the C++ below as the tag of an
    // added object. Colours count from 0 and Lua lists from 1, so colour 0 marks entry 1.
    Open(R"(
        assert(ride.sign and ride.wall and ride.booth and ride.cashDesk, "a part of the stage is missing")
        for _, steps in pairs(ride.steps) do assert(steps.width >= 1.2 and steps.rise <= 0.2, "unsafe steps") end
        for _, seat in ipairs(ride.seats) do assert(seat.restraint, "a seat has no restraint") end
        local seatCount = 0
        for _, seat in ipairs(ride.seats) do seatCount = seatCount + ride:copiesOf(seat.object) end
        ride.root:add(Object "Seat count" { tag = tostring(seatCount) })
        local used = {}
        for object, model in pairs(ride.models) do
            for material in pairs(model.slots) do used[material] = true end
            for _, material in ipairs((object:get "ChooseSeatColor" or {}).materials or {}) do used[material] = true end
        end
        for _, zone in ipairs(ride.zones) do assert(used[zone.material], "nothing is painted " .. zone.name) end
        for name, light in pairs(ride.lights) do
            local channels, colors = {}, {}
            for _, pair in ipairs(light.pairs) do channels[pair.channel], colors[pair.color + 1] = true, true end
            for channel = 1, 4 do assert(channels[channel], name .. " lacks a channel") end
            for color = 1, #light.colors do assert(colors[color], name .. " lacks a colour") end
        end)");

    std::set<std::string> ids;
    for (const auto& control : controls) {
        if (control->Type() == ElementType::PARK)
            continue;
        EXPECT_TRUE(control->Id().starts_with(GetParam() + ".")) << control->Id();
        // The insertion reports false for an id that is already in the set, so two controls with
        // one id fail here.
        EXPECT_TRUE(ids.insert(control->Id()).second) << control->Id();
    }
    EXPECT_TRUE(ids.contains(GetParam() + ".restraints"));
    EXPECT_EQ(Get<Ride>().FindInChildren<ISecurityMechanismStatus>(), security);

    std::size_t triangles = 0, bulbs = 0;
    // A mesh counts once for each renderer that shows it, so sharing a mesh does not lower the
    // sum.
    for (const auto& renderer : Get<Ride>().FindAllInChildren<MeshRenderer>())
        triangles += renderer->mesh->Data().TriangleCount();
    for (const auto& string : Get<Ride>().FindAllInChildren<Bulbs>())
        bulbs += string->Points().size();
    EXPECT_LE(triangles, 90'000u);
    EXPECT_GE(bulbs, 300u);

    EXPECT_EQ(std::to_string(seats.size()), Get("Seat count").Tag());
    std::vector<CastHit> below;
    for (const Ref<Object>& seat : BoardingSeats()) {
        const Transform& pose = seat->GetTransform();
        EXPECT_EQ(pose.ChildCount(), 0) << seat->Path();
        EXPECT_TRUE(Near(pose.WorldScale(), Vector3::One)) << seat->Path();
        // All hits are gathered because the ride's own moving parts may lie between seat and
        // floor. Only a collider without a body counts as floor.
        Physics::RaycastAll({pose.Position(), Vector3::Down}, 1.5f, below);
        EXPECT_TRUE(std::ranges::any_of(below, [](const CastHit& hit) { return !hit.collider->Body(); }))
            << "no floor under " << seat->Path();
    }
}

TEST_P(EveryRide, PeopleCanWalkUpEitherFlightToEverySeat)
{
    Open(R"(
        for name, steps in pairs(ride.steps) do ride.root:add(Object(name .. " foot") { position = steps.foot }) end)");
    constexpr int EntryArea = 6, ExitArea = 8;
    for (const auto& [foot, otherFlight] : {std::pair{"entry foot", ExitArea}, {"exit foot", EntryArea}}) {
        for (const Ref<Object>& seat : BoardingSeats()) {
            const Vector3 target = seat->GetTransform().Position();
            // The mask leaves out the area of the other flight: from the entry foot bit 8 is
            // cleared, so a path over the exit steps cannot hide a blocked entry.
            const NavPath path =
                Use<Navigation>().FindPath(Get<Transform>(foot).Position(), target, ~(1 << otherFlight));
            ASSERT_FALSE(path.corners.empty());
            // A path can end short of its target, so its last corner has to lie near the seat. The
            // assertion before this keeps back() off an empty list.
            EXPECT_LT(Distance(path.corners.back(), target), 1.5f) << foot << " to " << seat->Path();
        }
    }
}

TEST_P(EveryRide, NoOperatorBreaksAnInterlock)
{
    constexpr float LongFrame = 1.0f / 25;
    Open();
    RandomNumbers random(7);
    // Checks the ride after every 4 frames, which is 0.16 s; watching for 0.3 s takes two such
    // checks. Motors are judged only if the restraints were open both before and after these
    // frames, so a change in between gives them time to settle.
    const auto watchFor = [&](float seconds) {
        for (float time = 0; time < seconds && !HasFailure(); time += 4 * LongFrame) {
            const bool wasClosed = security->IsClosed();
            Step(4, LongFrame);
            EXPECT_TRUE(RidersAreSafe(seats));
            EXPECT_TRUE(wasClosed || security->IsClosed() ? testing::AssertionSuccess() : MotorsAreHeld());
        }
    };

    for (int round = 0; round < 5 && !HasFailure(); ++round) {
        for (int i = 0; i < 60; ++i) {
            // Noted before the command, because the command may change the constraint. If the ride
            // was secure and its constraint applied, it must still be secure right after the
            // command, before a frame has run.
            const bool mustStayShut = security->IsRideSecure() && security->CurrentConstraint()->Applies();
            Command(*controls[random.Range(0, static_cast<int>(controls.size()))], random.Value());
            EXPECT_TRUE(!mustStayShut || security->IsRideSecure());
            watchFor(random.Range(0.0f, 3.0f));
        }
        // Whatever was done, the ride can be brought home.
        for (const auto& control : controls)
            Command(*control, std::nullopt);
        // The controls are at rest by now. The ride then gets 60 s to come home before standstill
        // is forced, and 3 s more to open; the interlocks are watched all the while.
        security->ForceRideSecure();
        watchFor(60);
        security->ForceStandstillSecure();
        watchFor(3);
        EXPECT_TRUE(security->IsOpened()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryRide, testing::ValuesIn(RideNames()), NamedAfterRide);

} // namespace
