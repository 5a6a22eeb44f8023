#pragma once

#include "engine/animation/Tween.h"
#include "ride/restraints/AbstractRestraintController.h"

namespace VLM::Simulations::KLT::RideControl::Restraints {

/// Moves a restraint with one tween, forwards to open and backwards to close, and reverses in mid-flight. It starts
/// closed and opens at once.
class TweenRestraintController : public AbstractRestraintController {
public:
    static void Describe(engine::Fields<TweenRestraintController>& fields);
    engine::Status Validate() const override;

    void Open() override;
    void Close() override;
    bool IsOpened() const override { return opened && !closing; }
    bool IsClosed() const override { return !opened && !opening && !closing; }
    bool IsOpening() const override { return opening; }
    bool IsClosing() const override { return closing; }

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Takes the restraint from its authored pose to the closed one, and gives the tween that opens it from there.
    virtual engine::Tween prepareOpening(engine::Transform& restraint) = 0;
    virtual void onMoveBegan() {}
    virtual void onOpeningDone() {}

    /// In seconds.
    float duration = 1;

    engine::Tween openTween;
    bool opening = false;

private:
    /// The own transform when there is none.
    engine::Ref<engine::Transform> mainRestraint;

    bool opened = false;
    bool closing = false;
};

/// Slides a restraint. Its authored position is the middle of the travel, and once open it reports IsOpening as well.
class PositionMovingRestraintController : public TweenRestraintController {
public:
    static void Describe(engine::Fields<PositionMovingRestraintController>& fields);

protected:
    engine::Tween prepareOpening(engine::Transform& restraint) override;

private:
    engine::Vector3 relativeMovementToAddOnClose;
};

/// Swings a restraint from its authored, open rotation. Each move takes a slightly different time, and plays the
/// AudioSource on the controller's object, if there is one. It halts while it is disabled.
class RotationRestraintController : public TweenRestraintController {
public:
    static void Describe(engine::Fields<RotationRestraintController>& fields);

protected:
    void OnEnable() override { openTween.Play(); }
    void OnDisable() override { openTween.Pause(); }

    engine::Tween prepareOpening(engine::Transform& restraint) override;
    void onMoveBegan() override;
    void onOpeningDone() override { opening = false; }

private:
    /// 0.2 lets the speed vary by a fifth either way.
    float durationRandomPercentage = 0.2f;
    engine::Vector3 localEulersToAddOnClose;
    bool useSound = true;
};

} // namespace VLM::Simulations::KLT::RideControl::Restraints
