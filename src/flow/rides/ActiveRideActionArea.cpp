/*
 * Sets the registrar's ride in range, or clears it with null, only for colliders with an MZ8Player
 * in their children.
 */
#include "flow/rides/ActiveRideActionArea.h"

#include "engine/physics/Collider.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "world/player/MZ8Player.h"

void ActiveRideActionArea::offer(rides::Ride* ride, const engine::Collider& other)
{
    if (other.FindInChildren<MZ8Player>())
        rides::ActiveRideRegistrar::Instance().SetRideInRange(ride);
}
