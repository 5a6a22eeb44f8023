#pragma once

#include "ride/automatics/ParkingRideAutomatic.h"
#include "ride/elements/CalculateActualRotationSpeed.h"

/// For an arm whose engine is too weak to lift it: it reverses whenever the swing has run out, until it goes over.
class CSRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<CSRideAutomatic>& fields);
    engine::Status Validate() const override;

protected:
    engine::Routine runAutomaticProgram() override;

private:
    engine::Routine halfSwing(float power);
    /// The meter on the object of the arm's input.
    CalculateActualRotationSpeed* calculateActualRotationSpeed() const;

    FloatInput armEngineInput;
    BoolInput podiumInput;
    BoolInput breakInput;
};

/// For a pendulum with a turning disc of seats.
class FBRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<FBRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput armEngineInput;
    FloatInput gondolaEngineInput;
};

/// For a swinging arm that goes over into a loop, with a turning cross of seats.
class FLRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<FLRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput armEngineInput;
    FloatInput crossEngineInput;
    BoolInput podiumInput;
    BoolInput loopControllerInput;
    BoolInput breakInput;
};
