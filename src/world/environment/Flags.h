#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

/// Shows its object's first child, a pole, only while one of the listed flags is there to fly from it.
class ExtendedFlagPoleFix : public engine::Component {
public:
    static void Describe(engine::Fields<ExtendedFlagPoleFix>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string routineTag() const;
    engine::Routine followFlags();

    engine::Refs<engine::Object> flagObjs;

    engine::Ref<engine::Object> firstChild;
};

/// Templates of a flag as it waves in ever stronger wind.
class FlagMeshAnimationList : public engine::Asset {
public:
    static void Describe(engine::Fields<FlagMeshAnimationList>& fields);

    engine::Refs<engine::Object> FBXAnimations;
};

/// Describes how a flag takes the wind. The park has none, so it removes itself as it wakes.
class FlagWindReciever : public engine::Component {
public:
    static void Describe(engine::Fields<FlagWindReciever>& fields);

protected:
    void OnWake() override { engine::Destroy(this); }

private:
    float highestWindStrength = 1;
    std::shared_ptr<FlagMeshAnimationList> animationList;
};
