#pragma once

#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/values/OperatorInputs.h"

/// Runs a booster arm that stands in the fairground as scenery, for ever.
class BMRideAutomatic_KLT4Platz : public engine::Component {
public:
    static void Describe(engine::Fields<BMRideAutomatic_KLT4Platz>& fields);

protected:
    void OnEnable() override { StartRoutine(run()); }

private:
    engine::Routine run();

    engine::Ref<rides::SimpleFloatValueProvider> armEngineInput;
};

/// Runs a looping swing that stands in the fairground as scenery, for ever.
class FLRideAutomatic_KLT4Platz : public engine::Component {
public:
    static void Describe(engine::Fields<FLRideAutomatic_KLT4Platz>& fields);

protected:
    void OnEnable() override { StartRoutine(run()); }

private:
    engine::Routine run();

    engine::Ref<rides::SimpleFloatValueProvider> armEngineInput;
    /// While it applies the swing may go over the top.
    engine::Ref<DebugRideConstraint> loop;
};
