#pragma once

#include "ride/restraints/SecurityMechanismComposite.h"

namespace engine {
class BoxCollider;
}

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// The restraints of a ride whose gondolas board in turns. Closing acts on all of them, opening only on those that
/// stand in a boarding area. Shortly after the start it closes all and opens those.
class MultipleIndependentRestraintsController : public RestraintGroup {
public:
    static void Describe(engine::Fields<MultipleIndependentRestraintsController>& fields);

    const RestraintControllers& SingleRestraintsControllers() const { return members; }
    /// The restraints inside the boarding areas, area by area; one inside two areas is listed twice. The list is
    /// worked out once a frame.
    const RestraintControllers& getCurrentRestraintsThatCanBeUsed();

    void Open() override;
    /// One opened restraint is enough.
    bool IsOpened() const override;
    /// Restraints that are opened already count as well.
    bool IsOpening() const override;

protected:
    void OnStart() override;

private:
    engine::Routine openOnlyTheUsable();

    engine::Refs<engine::BoxCollider> areasWhereRestraintsCanBeUsed;

    RestraintControllers cachedCurrentRestraints;
    int cacheFrameCount = -1;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
