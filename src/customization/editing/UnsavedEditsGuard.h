#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/scene/Component.h"

/// Stands between a button and its way out of the scene. While edits to a ride's look are in effect, it asks first.
class UnsavedEditsGuard : public engine::Component {
public:
    static void Describe(engine::Fields<UnsavedEditsGuard>& fields);

    void Leave();

private:
    /// Raised at once when there is nothing to lose, and else after the operator's yes.
    engine::BindableEvent<> onLeave;
};
