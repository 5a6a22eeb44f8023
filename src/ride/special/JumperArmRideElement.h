#pragma once

#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/elements/RideAnimationProgram.h"
#include "ride/rigging/CloneHandlers.h"

namespace VLM::Simulations::KLT::RideControl::Custom {

/// Makes a row of hinged arms jump in patterns, leading each by a window of limits one degree wide. The element's own
/// pipeline yields the index of the pattern, and a change blends from the old pattern to the new.
class JumperArmRideElement : public AbstractControlableRideElement {
public:
    static void Describe(engine::Fields<JumperArmRideElement>& fields);
    engine::Status Validate() const override;

    /// Each has a hinge. Those that are there at start take part.
    engine::Refs<engine::Transform> arms;

protected:
    void OnStart() override;
    void doUpdate() override;

private:
    void changeProgram(int index);
    const RideAnimationProgram& program(int index) const { return *programs[static_cast<std::size_t>(index)]; }
    void moveArms(const RideAnimationProgram& pattern, float& phase, float weight);

    /// Their current values scale the height and the pace.
    engine::Ref<AbstractControlableRideElement> jumpHeightElement;
    engine::Ref<AbstractControlableRideElement> jumpSpeedElement;
    /// Hinge angles in degrees.
    float minRotation = 0;
    float maxRotation = 0;
    engine::Refs<RideAnimationProgram> programs;
    float secondsNeededForProgramTransition = 3;
    float speed = 1;

    engine::Refs<engine::HingeJoint> armHinges;
    /// Keeps the arms from moving in perfect time.
    std::vector<float> randomOffsets;
    int currentProgramIndex = 0;
    float loopProgress = 0;
    /// The pattern that is being blended out, and its phase.
    std::optional<int> lastProgram;
    float loopProgressOld = 0;
    double programTransitionStart = 0;
};

/// Adds the clones of an arm to the row.
class JumperArmClonesAssigner : public engine::Component, public IClonedInstancesHandler {
public:
    static void Describe(engine::Fields<JumperArmClonesAssigner>& fields);

    void clonedInstances(const engine::Refs<engine::Transform>& clones) override;

private:
    engine::Ref<JumperArmRideElement> armController;
};

} // namespace VLM::Simulations::KLT::RideControl::Custom
