#pragma once

#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/parking/ParkingCoordinator.h"

/// What the programs share that park their ride at the end. Their end program only asks for the restraints to open.
class ParkingRideAutomatic : public AbstractRideAutomatic {
public:
    static void Describe(engine::Fields<ParkingRideAutomatic>& fields);

protected:
    engine::Routine endAutomaticProgram() override;

    /// Parks, and looks every two seconds until the ride has arrived, for as long as that takes.
    engine::Routine park();

private:
    engine::Ref<rides::ParkingCoordinator> parkingCoordinator;
};
