#pragma once

#include "engine/ui/controls/Control.h"
#include "foundation/core/SingletonComponent.h"

/// Marks one object to outlive the scenes. Despite its name it collects nothing and sends nothing.
class TrackingInit : public SingletonComponent<TrackingInit> {};

/// Marks a button as one that gives the player's consent. What a press does is bound on the button itself.
class TriggerConsent : public engine::Component {
public:
    static void Describe(engine::Fields<TriggerConsent>& fields) { fields.Optional("button", &TriggerConsent::button); }

    engine::Ref<engine::ui::Button> button;
};

/// Marks an object whose scale is set by hand. It leaves that scale alone.
class Scaler : public engine::Component {};
