-- What makes an object a ride that takes commands.
return function(ride)
    ride.root:add(Ride { rideId = ride.id }, StandardRideComponents {}, RideCommandExecuter {})
end
