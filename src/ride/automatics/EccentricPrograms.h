#pragma once

#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/elements/AbstractControlableRideElement.h"

/// What the programs share whose ride raises a boom with an eccentric on it.
class EccentricRideAutomatic : public AbstractRideAutomatic {
public:
    static void Describe(engine::Fields<EccentricRideAutomatic>& fields);

protected:
    engine::Routine endAutomaticProgram() override;

    /// Looks once a second, for as long as it takes.
    engine::Routine untilCamIsAt(float value);
    /// The run's climax: thirty-five seconds near full speed, with a pulsing eccentric.
    engine::Routine surge();

    FloatInput mainEngineInput;
    FloatInput eccentricEngineInput;
    BoolInput eccentricCamInput;

private:
    engine::Ref<rides::AbstractControlableRideElement> eccentricCamElement;
};

/// For a turntable whose boom lifts a cross of gondolas.
class DKRideAutomatic : public EccentricRideAutomatic {
public:
    static void Describe(engine::Fields<DKRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    FloatInput crossEngineInput;
    BoolInput breakInput;
};

/// For a rotor whose boom tilts a crown of flipping seats. It ends with the brake released.
class FFRideAutomatic : public EccentricRideAutomatic {
public:
    static void Describe(engine::Fields<FFRideAutomatic>& fields);

protected:
    engine::Routine runAutomaticProgram() override;

private:
    BoolInput breakElement;
};
