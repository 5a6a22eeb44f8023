#pragma once

#include "engine/animation/Animator.h"
#include "visitors/locomotion/ListedUpdate.h"

namespace engine {
class ParticleSystem;
}

class VariableSound;

/// A visitor's stomach. Turning upsets it and time settles it; past a personal limit, two visitors in five are sick
/// at once, and the others when they have got off.
class AgentVomitController : public ListedUpdate {
public:
    static void Describe(engine::Fields<AgentVomitController>& fields);

    /// Degrees turned, less what it has got over.
    float StomachUpsetness() const { return stomachUpsetness; }
    void SetStomachUpsetness(float value) { stomachUpsetness = value; }

    /// Unless it is forced, it waits until the visitor has left the seat.
    void Vomit(bool forced);
    void RandomizeVomitThreshhold();
    void DoUpdate() override;

    /// 0 to 4; up to 1 the visitor does not wait.
    float ChanceToVomitOnRide = 0;
    /// Upset lost in a second.
    float StomachRegeneration = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isSeated() const;
    void DeactivateAnimation();
    engine::Routine holdBack(bool forced);
    engine::Routine beSick();

    /// By default the one beside it.
    engine::Ref<engine::Animator> animator;
    /// The mouth.
    engine::Ref<engine::Transform> vomitAttachTransform;
    engine::Ref<engine::ParticleSystem> vomitTemplate;
    std::shared_ptr<VariableSound> vomitSound;

    engine::Ref<engine::ParticleSystem> vomitParticleSystem;
    float stomachUpsetness = 0;
    float vomitTreshhold = 0;
    /// Seconds after getting off.
    float delayBeforeVomit = 0;
    bool readyToVomit = false;
};
