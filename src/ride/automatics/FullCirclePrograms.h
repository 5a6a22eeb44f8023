#pragma once

#include "ride/automatics/ParkingRideAutomatic.h"

/// For an arm that carries a star of seats round a full circle.
class AWRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<AWRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput armEngineInput;
    FloatInput gondolaEngineInput;
    BoolInput podiumInput;
    BoolInput breakInput;
};

/// For an arm that carries a turning platform round a full circle.
class HIRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<HIRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput armEngineInput;
    FloatInput platteEngineInput;
    BoolInput breakInput;
};

/// For one gondola between two independent arms.
class RORideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<RORideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;
    engine::Routine endAutomaticProgram() override;

private:
    /// Carries the braked gondola up on one arm, and lets it go.
    engine::Routine flip();

    FloatInput leftArmInput;
    FloatInput rightArmInput;
    BoolInput podiumInput;
    BoolInput brakeInput;
};

/// For an inclined plate with carriers of tumbling cabins.
class SKRideAutomatic : public ParkingRideAutomatic {
public:
    static void Describe(engine::Fields<SKRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput gondolaEngineInput;
    FloatInput plateEngineInput;
    BoolInput breakInput;
};
