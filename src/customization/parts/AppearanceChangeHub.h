#pragma once

#include "engine/core/MessageHub.h"
#include "engine/scene/Component.h"

namespace AppearanceMessage {

/// The ride looks different: a piece was swapped, or its spotlights were switched or coloured.
struct Changed {};

} // namespace AppearanceMessage

/// Sits on a ride's root, and carries the news that the ride's look changed.
class AppearanceChangeHub : public engine::Component {
public:
    /// Null outside any ride, and on a ride without one.
    static AppearanceChangeHub* MyHub(const engine::SceneItem& item);

    engine::MessageHub& Hub() { return _hub; }

private:
    engine::MessageHub _hub;
};
