#pragma once

#include "engine/content/Fields.h"
#include "engine/physics/Pose.h"

namespace engine {

/// Pulls a hinge towards an angle and resists its turning. All zero leaves it free; any size up to the largest float
/// is stable.
struct HingeSpring {
    float stiffness = 0;   ///< newton metres for each radian away from the target
    float damper = 0;      ///< newton metres for each radian a second
    float targetAngle = 0; ///< degrees

    static void Describe(Fields<HingeSpring>& fields);
    bool operator==(const HingeSpring&) const = default;
};

struct HingeMotor {
    float targetVelocity = 0; ///< degrees a second
    float force = 0;          ///< the most torque it has, in newton metres
    bool freeSpin = false;    ///< it only drives, and never brakes

    static void Describe(Fields<HingeMotor>& fields);
    bool operator==(const HingeMotor&) const = default;
};

/// The angles in degrees between which a hinge stays. A window of two degrees or less is a lock, which leads the hinge
/// there the short way round, through ±180° if need be.
struct HingeLimits {
    float min = 0;
    float max = 0;

    static void Describe(Fields<HingeLimits>& fields);
    bool operator==(const HingeLimits&) const = default;
};

/// Where a hinge sits, in metres.
struct HingeFrame {
    Pose rest;      ///< the body at angle zero, in the space of what carries it
    Vector3 anchor; ///< in the body's space
    Vector3 axis;   ///< in the body's space, of unit length

    /// The body at an angle, in the space of what carries it.
    Pose At(float degrees) const
    {
        const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
        return rest * Pose{anchor - turn * anchor, turn};
    }
};

/// All that acts about a hinge's axis.
struct HingeDrive {
    HingeSpring spring;
    HingeMotor motor;
    HingeLimits limits;
    bool useMotor = false;
    bool useLimits = false;

    bool operator==(const HingeDrive&) const = default;
};

} // namespace engine
