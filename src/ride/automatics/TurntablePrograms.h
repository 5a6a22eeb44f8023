#pragma once

#include "ride/automatics/AbstractRideAutomatic.h"

/// For a turntable that carries crosses of spinning cars.
class BDRideAutomatic : public AbstractRideAutomatic {
public:
    static void Describe(engine::Fields<BDRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;
    engine::Routine endAutomaticProgram() override;

private:
    FloatInput mainEngineInput;
    FloatInput gondolaEngineInput;
    BoolInput brakeInput;
};

/// For chairs on chains, under a crown that rises and tilts.
class WFRideAutomatic : public AbstractRideAutomatic {
public:
    static void Describe(engine::Fields<WFRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;
    engine::Routine endAutomaticProgram() override;

private:
    FloatInput mainEngineInput;
    FloatInput Hub;
    FloatInput eccentricCamInput;
};
