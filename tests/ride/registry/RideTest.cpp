/*
 * Checks how a ride is found by its id or from an object inside it, and what the registrar
 * announces when the active ride or the ride in range is set.
 */
#include "ride/RigTest.h"
#include "ride/registry/ActiveRideRegistrar.h"

namespace {

using namespace rides;
using RideTest = RigTest;

TEST_F(RideTest, IsFoundByItsFullIdAndFromAnythingInsideIt)
{
    // An id of "outer" is completed to "org.showman.ride.outer", and a ride without one gets
    // "anID" as its last part. Twin shares the id of Outer but is not the one returned, and Packed
    // is not found because it is inactive.
    Start(R"(Object "Outer" { Ride { rideId = "outer" }, Object "Inner" { Ride {}, Object "Seat" {} } },
             Object "Twin" { Ride { rideId = "outer" } },
             Object "Packed" { active = false, Ride { rideId = "packed" } }, Object "Tree" {})");

    EXPECT_EQ(Get<Ride>("Inner").RideId(), "org.showman.ride.anID");
    EXPECT_EQ(Ride::WithId("org.showman.ride.outer"), &Get<Ride>("Outer"));
    for (const char* id : {"outer", "org.showman.ride.Outer", "org.showman.ride.packed"})
        EXPECT_EQ(Ride::WithId(id), nullptr) << id;

    EXPECT_EQ(Ride::AssociatedRide(Get("Seat")), &Get<Ride>("Inner"));
    EXPECT_EQ(Ride::AssociatedRide(Get("Outer")), &Get<Ride>("Outer"));
    EXPECT_EQ(Ride::AssociatedRide(Get("Tree")), nullptr);
}

TEST_F(RideTest, EverySetIsAnnouncedEvenWhenNothingChanges)
{
    Start(R"(Object "A" { Ride {} })");
    Ride& ride = Get<Ride>();
    auto& registrar = ActiveRideRegistrar::Instance();
    registrar.OnActiveRideChanged.Subscribe(&listener, [&](Ride* now, Ride* before) {
        heard.push_back((before ? before->Name() : "-") + ">" + (now ? now->Name() : "-"));
    });
    Listen(registrar.OnRideInRangeChanged, "range");
    Listen(ride.OnRideOpenStateChanged, "open");

    // Activating with no ride in range is silent, so the lone "->-" comes from setting null over
    // null.
    registrar.ActivateRideInRange();
    registrar.SetActiveRide(nullptr);
    registrar.SetRideInRange(&ride);
    registrar.ActivateRideInRange();
    registrar.ActivateRideInRange();
    registrar.SetRideInRange(nullptr);
    ride.SetIsOpenToPublic(true);
    EXPECT_THAT(Heard(), ElementsAre("->-", "range", "->A", "A>A", "range", "open"));
    EXPECT_EQ(registrar.ActiveRide(), &ride);

    engine::DestroyNow(ride.GetObject());
    EXPECT_EQ(registrar.ActiveRide(), nullptr);
}

} // namespace
