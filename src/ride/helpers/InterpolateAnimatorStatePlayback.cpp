/*
 * On waking and in each frame, plays the named state again from `value`, so the pose follows that
 * field and not the animator's own clock.
 */
#include "ride/helpers/InterpolateAnimatorStatePlayback.h"

void InterpolateAnimatorStatePlayback::Describe(engine::Fields<InterpolateAnimatorStatePlayback>& fields)
{
    fields.Required("animator", &InterpolateAnimatorStatePlayback::animator);
    fields.Required("stateName", &InterpolateAnimatorStatePlayback::stateName);
    fields.Optional("value", &InterpolateAnimatorStatePlayback::value);
}

void InterpolateAnimatorStatePlayback::OnFrame()
{
    animator->SetSpeed(value > 0 ? 1 : 0);
    animator->Play(stateName, 0, value);
}
