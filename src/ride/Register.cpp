/*
 * Hands the classes of the ride code to the class registry, named as template arguments in one
 * function without branches or state of its own. Adding a class takes two steps: include the
 * header that declares it and name it in one of the calls. A renamed or deleted class stops the
 * build here, but a class that was forgotten does not, so new ones have to be checked by hand. The
 * calls mostly follow the folders of the includes.
 */
#include "ride/Register.h"

#include "engine/content/ClassRegistry.h"
#include "ride/assigners/CloneAssigners.h"
#include "ride/assigners/Schlittenfahrt_ArmSpawn.h"
#include "ride/automatics/DecorLoops.h"
#include "ride/automatics/EccentricPrograms.h"
#include "ride/automatics/FullCirclePrograms.h"
#include "ride/automatics/PendulumPrograms.h"
#include "ride/automatics/TurntablePrograms.h"
#include "ride/brakes/Brakes.h"
#include "ride/brakes/FlyingZeppelin_BrakeController.h"
#include "ride/commands/RideCommandExecuter.h"
#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/constraints/CompositeConstraints.h"
#include "ride/constraints/ConstraintCompositeFillers.h"
#include "ride/constraints/DeactivateNashMeshObstaclesWhenConstraint.h"
#include "ride/constraints/ElementConstraints.h"
#include "ride/constraints/EnableColliderWhenConstraintApplies.h"
#include "ride/constraints/HingeConstraints.h"
#include "ride/constraints/ParkingConstraints.h"
#include "ride/constraints/RestraintConstraints.h"
#include "ride/constraints/RotationConstraints.h"
#include "ride/constraints/ValueLimits.h"
#include "ride/elements/AbstractControlableRideElement.h"
#include "ride/elements/AnimationRideElement.h"
#include "ride/elements/CalculateActualRotationSpeed.h"
#include "ride/elements/ContinuousRotation.h"
#include "ride/elements/MotorRideElement.h"
#include "ride/elements/PhysicalElements.h"
#include "ride/elements/RideAnimationProgram.h"
#include "ride/elements/RideElementGUISpecification.h"
#include "ride/elements/StrokeElements.h"
#include "ride/helpers/AxisLocks.h"
#include "ride/helpers/BodyHelpers.h"
#include "ride/helpers/ElementHelpers.h"
#include "ride/helpers/HeightInterpolators.h"
#include "ride/helpers/HingeHelpers.h"
#include "ride/helpers/InterpolateAnimatorStatePlayback.h"
#include "ride/helpers/Linkages.h"
#include "ride/helpers/ObstaclePulser.h"
#include "ride/helpers/RandomTransformTranslation.h"
#include "ride/helpers/TransformCopiers.h"
#include "ride/parking/AbstractParkableDecorator.h"
#include "ride/parking/ParkInNextGondolaPositionDecorator.h"
#include "ride/parking/ParkSpeedMetrics.h"
#include "ride/parking/ParkingCoordinator.h"
#include "ride/parking/ReturnMotorToInitialRotationParkableDecorator.h"
#include "ride/recording/RideAutomaticPlayer.h"
#include "ride/recording/TestAutomatic.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "ride/registry/DebugChangeRide.h"
#include "ride/registry/Ride.h"
#include "ride/restraints/AbstractRestraintController.h"
#include "ride/restraints/AnimationRestraintController.h"
#include "ride/restraints/MultipleIndependentRestraintsController.h"
#include "ride/restraints/RestraintWrappers.h"
#include "ride/restraints/SecurityMechanismComposite.h"
#include "ride/restraints/StaticValueIfRestraintsOpen.h"
#include "ride/restraints/TweenRestraintControllers.h"
#include "ride/rigging/AssignClonedHingesToHingeListModifier.h"
#include "ride/rigging/ChooseSeatColor.h"
#include "ride/rigging/CloneAnimationOffset.h"
#include "ride/rigging/CloneToTransforms.h"
#include "ride/rigging/HingeJointReparentHelper.h"
#include "ride/security/ActivateRideStandstillAutomaticWhenRideHasBeenParked.h"
#include "ride/security/ConstrainedSecurityMechanism.h"
#include "ride/security/RideSecurityManager.h"
#include "ride/security/SecuringAutomatics.h"
#include "ride/security/SecurityControllerRideElement.h"
#include "ride/security/VisitorRestraintBehaviorProvider.h"
#include "ride/special/JumperArmRideElement.h"
#include "ride/special/Meteor_SinToContinuousHandOver.h"
#include "ride/tracking/RestraintTimeTracker.h"
#include "ride/values/ActivatableElementValueDecorator.h"
#include "ride/values/AudioValueDecorator.h"
#include "ride/values/OperatorInputs.h"
#include "ride/values/ShapingStages.h"

// The registry belongs to the caller and is merely filled here.
void RegisterRideClasses(engine::ClassRegistry& classes)
{
    using namespace rides;

    // The classes come from several namespaces, which `rides` joins; the directive inside the
    // function lets them be named without a prefix and ends with the function. Should two of the
    // joined namespaces declare the same name, it would be ambiguous here and need its full
    // qualification.
    classes.Add<ActiveRideRegistrar, Ride, StandardRideComponents, DebugChangeRide>();
    // SimpleBoolValueProvider is the type that AbstractToggleControls searches a ride for, to
    // build a toggle for each one that has a suitable specification.
    classes.Add<ActivatableElementValueDecorator, AudioValueDecorator, SimpleFloatValueProvider,
                SimpleBoolValueProvider, PlusMinusValueProvider, CommitInputWhenNotChanging>();
    // Several of these, such as DummyControlableRideElement and SinMotorRideElement, have no
    // header of their own name. They arrive through one shared with other classes, so look there
    // before adding an include.
    classes.Add<DummyControlableRideElement, AnimationRideElement, CalculateActualRotationSpeed, ContinuousRotation,
                MotorRideElement, SinMotorRideElement, MotorRideElementTransmissionRatio, PhysicalMotorRideElement,
                ConstantForceRideElement, RideAnimationProgram, PatternRideAnimationProgram,
                RideElementGUISpecification, HydraulicRideElement, LiftRideElement>();
    // Here names and headers match one to one: five classes, five includes from ride/rigging.
    classes.Add<AssignClonedHingesToHingeListModifier, ChooseSeatColor, CloneAnimationOffset, CloneToTransforms,
                HingeJointReparentHelper>();
    // AssignClonedRestraintControllersToComposite stands with the restraints, not with the other
    // clone assigners in the last call.
    classes.Add<DummyRestraintController, AnimationRestraintController, MultipleIndependentRestraintsController,
                CountBasedRestraintController, SecurityMechanismComposite, AssignClonedRestraintControllersToComposite,
                StaticValueIfRestraintsOpen, PositionMovingRestraintController, RotationRestraintController>();
    // ParkingCoordinator is what the toggle panels look for in a new ride; without an active one
    // they offer no park toggle.
    classes
        .Add<PushValuesToZeroOnParking, ParkInNextGondolaPositionDecorator, DistanceParkSpeedMetric,
             NextGondolaDistanceParkSpeedMetric, ParkingCoordinator, ReturnMotorToInitialRotationParkableDecorator>();
    // Some names differ by their ending alone: HingeJointAngleInBoundsConstraint and
    // RelativeLocalEulerBelowThreshold each have a separate filler class beside them, and both of
    // each pair are registered. The names must be spelled exactly as they are declared, "NashMesh"
    // included.
    classes.Add<CausingElementSpecifier, DebugRideConstraint, RideConstraintCompositeOR, RideConstraintCompositeAND,
                XORConstraint, NegateConstraint, HingeJointAngleInBoundsConstraintFiller,
                RelativeLocalEulerBelowThreshold_RideConstraintFiller, DeactivateNashMeshObstaclesWhenConstraint,
                ElementAboveValueConstraint, RideElementNotAtCertainValueConstraint, RideElementNotStandbyConstraint,
                MotorBelowCertainVelocityConstraint, EnableColliderWhenConstraintApplies,
                HingeJointAngleInBoundsConstraint, HingeJointNotInInitialPositionConstraint, RigidAngularConstraint,
                AllDampenedHingesInitialValue, ElementNotParkedConstraint, RideIsNotParkedConstraint,
                RestraintsNotClosedConstraint, JustConstraintUsableRestraintConstraint, LocalEulerBelowThreshold,
                NotInInitialPositionConstraint, RelativeLocalEulerBelowThreshold, LimitMaxValueWhenConstraintApplies,
                LimitMinValueWhenConstraintApplies>();
    // ActivateStaffAutomatic and SimpleWaitAutomatic are listed with the security classes, apart
    // from the ride automatics further down.
    classes.Add<ActivateRideStandstillAutomaticWhenRideHasBeenParked, ConstrainedSecurityMechanism, RideSecurityManager,
                ActivateStaffAutomatic, SimpleWaitAutomatic, SecurityControllerRideElement,
                VisitorRestraintBehaviorProvider>();
    classes.Add<RideCommandExecuter>();
    classes.Add<RideAutomaticPlayer, TestAutomatic>();
    classes.Add<RestraintTimeTracker>();
    // None of these thirteen has an include of its own name; they are declared in headers that
    // hold several. FLRideAutomatic and FLRideAutomatic_KLT4Platz are two types, and one does not
    // stand in for the other.
    classes.Add<BMRideAutomatic_KLT4Platz, FLRideAutomatic_KLT4Platz, DKRideAutomatic, FFRideAutomatic, AWRideAutomatic,
                HIRideAutomatic, RORideAutomatic, SKRideAutomatic, CSRideAutomatic, FBRideAutomatic, FLRideAutomatic,
                BDRideAutomatic, WFRideAutomatic>();
    // The three classes that begin with CopyTransformValuesFromOther are separate types, each
    // named in full. InterpolateAnimatorStatePlayback and ObstaclePulser are the two in this call
    // with a header of their own name.
    classes.Add<LockableTransformLookAtTransform, LockedLocalEulerAngles, LockedLocalPosition, ApplyParentPhysics,
                RunningWeightRandomization, ClickToSpin, SetPhysicsForThisScene, InitialValueSetter,
                PushCurrentValueFromOtherElement, InterpolatePositionAccordingYPos, InterpolateRotationAccordingYPos,
                CopyHingeJointMotor, DampenHingesWhenMotorStandby, ProgressiveDampingWhenElementStandby,
                InterpolateAnimatorStatePlayback, ApplyRotationWithRatio, ExzentrerKranzTransform,
                KeepDistanceByRotatingObject, MovableHydraulik, ShiftObjectDependingOnAngle, ObstaclePulser, CopyYPos,
                CopyLocalEulerValueAfterReparenting, CopyTransformValuesFromOther, CopyTransformValuesFromOtherDefered,
                CopyTransformValuesFromOtherDetailed>();
    // The limit brakes are three types, registered one by one: naming a base class would not bring
    // in the classes derived from it.
    classes.Add<BrakeRideElement, SpringBrakeRideElement, LimitBrakeRideElement, CurrentPositionLimitBrakeRideElement,
                ZeroPositionLimitBrakeRideElement, FlyingZeppelin_BrakeController>();
    // JumperArmClonesAssigner is kept beside JumperArmRideElement, although it is an assigner by
    // name.
    classes.Add<JumperArmRideElement, JumperArmClonesAssigner, Meteor_SinToContinuousHandOver>();
    // Classes that assign clones are spread over four calls: this one, the one for the special
    // rides, the one for the restraints and the one that starts with
    // AssignClonedHingesToHingeListModifier. Search all four before adding another, lest it be
    // named twice. RandomTransformTranslation is registered here too, though its header lies in
    // ride/helpers.
    classes.Add<AssignCloneToNavmeshObstacleDeactivator, AssignClonedObstaclesToDeactivator,
                AssignClonedConstraintsToComposite, AssignClonesToHingeDamper, AssignClonesToWeightRandomizer,
                Schlittenfahrt_ArmSpawn, RandomTransformTranslation>();
}
