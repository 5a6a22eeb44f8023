#pragma once

#include "ride/restraints/AbstractRestraintController.h"
#include "ride/values/FloatValueProvider.h"

namespace VLM::Simulations::KLT::RideControl::ValueProviding {

/// Holds a fixed value unless the restraints are fully closed.
class StaticValueIfRestraintsOpen : public FloatValueDecorator {
public:
    static void Describe(engine::Fields<StaticValueIfRestraintsOpen>& fields);

protected:
    void OnStart() override;
    float processValue(float value) override;

private:
    /// Left out, it is the first in the own ride, else the first that belongs to no ride. Without any the hold stays.
    engine::Ref<Restraints::AbstractRestraintController> restraintController;
    float staticValueWhenOpened = 0;
};

} // namespace VLM::Simulations::KLT::RideControl::ValueProviding
