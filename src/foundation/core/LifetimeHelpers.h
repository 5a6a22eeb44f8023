#pragma once

#include "engine/scene/Component.h"

/// Switches another object on and off together with its own.
class ForceOtherObjectToSameActiveState : public engine::Component {
public:
    static void Describe(engine::Fields<ForceOtherObjectToSameActiveState>& fields);

    engine::Ref<engine::Object> other;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Destroys its object after a time.
class DestroyObj : public engine::Component {
public:
    static void Describe(engine::Fields<DestroyObj>& fields);

    /// Seconds of game time that are left.
    float timer = 0.5f;

protected:
    void OnFrame() override;
};

/// Marks an object that only helps with authoring, and destroys it as it wakes.
class DestroyOnPlay : public engine::Component {
protected:
    void OnWake() override { engine::Destroy(GetObject()); }
};

/// Marks an object that is not meant for players, and destroys it as it wakes.
class DestroyObjectIfNotInDev : public DestroyOnPlay {};

/// Varies a scene: as it wakes it may destroy one object of its list, and then it removes itself.
class DestroyObjectsRandom : public engine::Component {
public:
    static void Describe(engine::Fields<DestroyObjectsRandom>& fields);

    engine::Refs<engine::Object> possibleObjectsToDestroy;
    float probability = 0.9f;

protected:
    void OnWake() override;
};
