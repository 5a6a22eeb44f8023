/*
 * Counts the seats by asking the living ones for their state, so no tally has to be kept in step
 * with them.
 */
#include "visitors/seats/RideSeatingsRegister.h"

#include "engine/core/Living.h"
#include "engine/core/Random.h"

#include <algorithm>

using engine::Living;

int RideSeatingsRegister::SeatedPeopleCount() const
{
    return static_cast<int>(std::ranges::count_if(Living(rideSeats), &IRideSeat::FinallySeated));
}

int RideSeatingsRegister::RemainingSeatCount() const
{
    return static_cast<int>(std::ranges::count_if(Living(rideSeats), &IRideSeat::Available));
}

IRideSeat* RideSeatingsRegister::FindSeat()
{
    const int remaining = RemainingSeatCount();
    if (remaining == 0)
        return nullptr;
    auto available = Living(rideSeats) | std::views::filter(&IRideSeat::Available);
    IRideSeat& seat = *std::ranges::next(available.begin(), engine::Random::Range(0, remaining));
    // The seat is reserved before it is handed out, so that the next call passes it over.
    seat.Occupy();
    return &seat;
}
