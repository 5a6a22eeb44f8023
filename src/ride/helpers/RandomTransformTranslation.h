#pragma once

#include "engine/scene/Component.h"

/// At start, moves each of its transforms along its own axes by a random offset, and then removes itself.
class RandomTransformTranslation : public engine::Component {
public:
    static void Describe(engine::Fields<RandomTransformTranslation>& fields);

    /// Clone handlers append to it.
    engine::Refs<engine::Transform> transformsToTranslate;

protected:
    void OnStart() override;

private:
    engine::Vector3 minTranslation;
    engine::Vector3 maxTranslation;
};
