/*
 * Draws a separate offset for each transform and axis in a single pass at start. The list is read
 * just there, so whatever fills it must do so earlier.
 */
#include "ride/helpers/RandomTransformTranslation.h"

#include "engine/core/Living.h"
#include "engine/core/Random.h"

void RandomTransformTranslation::Describe(engine::Fields<RandomTransformTranslation>& fields)
{
    fields.Optional("minTranslation", &RandomTransformTranslation::minTranslation);
    fields.Optional("maxTranslation", &RandomTransformTranslation::maxTranslation);
    fields.Optional("transformsToTranslate", &RandomTransformTranslation::transformsToTranslate);
}

void RandomTransformTranslation::OnStart()
{
    for (engine::Transform& transform : engine::Living(transformsToTranslate)) {
        engine::Vector3 offset;
        for (int axis = 0; axis < 3; ++axis)
            offset[axis] = engine::Random::Range(minTranslation[axis], maxTranslation[axis]);
        transform.Translate(offset);
    }
    // The offset is relative, so a second run would shift everything again.
    engine::Destroy(this);
}
