#pragma once

#include "engine/physics/PointerListener.h"
#include "engine/scene/Component.h"

/// A secret: the first time that the walker taps this object from close by, everybody in the park gets a new head.
class WhatDaHorse : public engine::Component, public engine::PointerListener {
public:
    static void Describe(engine::Fields<WhatDaHorse>& fields);

    void OnPointerClick() override;

private:
    /// Metres.
    float activationDistance = 4;
    /// A template, placed as it is to sit under a visitor's "Hut_Dummy".
    engine::Ref<engine::Transform> whatDaHorse;

    bool activated = false;
};
