#pragma once

#include "engine/physics/CarrierPath.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/OdeHinge.h"

namespace engine {

/// The running state of a HingeJoint. Private to the physics module.
///
/// It joins its body to the carrier's own body, or else to a kinematic stand-in that follows the carrier. That link is
/// made at the first physics step, when the rigging is done, and again whenever a body on the way has come or gone.
class SimulatedHinge {
public:
    SimulatedHinge(HingeJoint& owner, Transform* carrier, const HingeFrame& frame);

    HingeJoint& Owner() const { return owner; }
    Transform* Carrier() const { return carrier; }
    float Angle() const;

    /// Lets go if the link holds or hangs from a body on that transform.
    void UnlinkFrom(const Transform& transform);
    /// Unlinks it, and notes where the object is left.
    void Suspend();
    /// Whether it has swung, and the object still is where it was left.
    bool CanResume() const;

    void BeginFrame();
    void BeginStep(float seconds, float lag);
    void BeginSubStep(int subStep, float seconds);
    void EndStep(float seconds);
    void EndFrame();
    /// Puts the object on its carrier at the angle that it has reached `lag` seconds after the last step. The body's
    /// own pose is that much behind the carrier, and would show a gap.
    void Place(float lag);

private:
    struct Link {
        Link(SimulatedBody& body, Transform* carrier) : body(body), path(carrier) {}

        SimulatedBody& body;
        CarrierPath path;
        std::optional<OdeBody> standIn;
        std::optional<OdeHinge> hinge;
    };

    void unlink();
    void makeLink(float seconds, float lag);
    void moveStandIn(int subStep, float seconds);
    float measuredAngle() const;
    bool hasCarrier() const { return carrier || hangsOnWorld; }

    HingeJoint& owner;
    Ref<Transform> carrier;
    bool hangsOnWorld;
    HingeFrame frame;
    std::optional<Link> link;
    HingeDrive drive;

    float angle = 0;
    /// Degrees a second, over the whole of the last step.
    float rate = 0;
    /// What the object was last placed from; while both stay, it need not be touched.
    std::optional<float> shownAngle;
    Pose shownCarrier;
    Ref<Transform> leftUnder;
    Pose leftAt;
};

} // namespace engine
