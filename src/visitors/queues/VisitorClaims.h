#pragma once

#include "visitors/queues/AgentQueue.h"
#include "visitors/seats/RideSeat.h"

/// What a visitor keeps others from: a place in a queue, and a seat. It gives both up when the visitor is switched
/// off, whatever its tree was doing. The tasks that claim them add it.
class VisitorClaims : public engine::Component {
public:
    bool HasAny() const { return seat || (queue && queue->IsQueued(GetObject())); }

    engine::Ref<IQueue> queue;
    engine::Ref<IRideSeat> seat;

protected:
    void OnDisable() override
    {
        if (IQueue* left = std::exchange(queue, nullptr))
            left->Dequeue(GetObject());
        if (IRideSeat* left = std::exchange(seat, nullptr))
            left->FreeUp();
    }
};
