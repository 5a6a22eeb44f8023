/*
 * Turns the neighbouring collider into a trigger on waking, or logs an error without one.
 */
#include "foundation/core/EventBasedTrigger.h"

void EventBasedTrigger::OnWake()
{
    if (auto* collider = FindComponent<engine::Collider>())
        collider->SetTrigger(true);
    else
        engine::Log::Error("{}: EventBasedTrigger has no collider beside it", Path());
}
