#pragma once

#include "engine/scene/Component.h"

class VariableSound;

/// Offers a ride's sound to the generators that have none of their own.
class AmbientRideSoundHolder : public engine::Component {
public:
    static void Describe(engine::Fields<AmbientRideSoundHolder>& fields);

    const std::shared_ptr<VariableSound>& AmbientRideSounds() const { return ambientRideSounds; }

private:
    std::shared_ptr<VariableSound> ambientRideSounds;
};

/// While it is enabled, plays a sound now and then, somewhere round a point.
class AmbientSoundGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<AmbientSoundGenerator>& fields);

protected:
    void OnEnable() override { StartRoutine(generate()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    engine::Routine generate();
    void placeSound() const;

    /// Seconds from one chance to the next.
    float minimumDelay = 3;
    float maximumDelay = 15;
    /// From 0 to 1.
    float PercentChance = 1;
    /// The own transform when there is none.
    engine::Ref<engine::Transform> positionToPlay;
    /// Metres to either side, along x and z.
    float maxRandomDistance = 20;
    float soundRange = 10;
    /// Without one, it waits for the first AmbientRideSoundHolder of the loaded scenes.
    std::shared_ptr<VariableSound> variableSound;
};
