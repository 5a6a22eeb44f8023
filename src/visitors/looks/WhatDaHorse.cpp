/*
 * On the first tap from close enough, puts a copy of one template on each visitor active at that
 * moment; later arrivals get none.
 */
#include "visitors/looks/WhatDaHorse.h"

#include "engine/core/Living.h"
#include "visitors/spawning/HumanSpawningSystem.h"
#include "world/player/MZ8Player.h"

using namespace engine;

void WhatDaHorse::Describe(Fields<WhatDaHorse>& fields)
{
    fields.Optional("activationDistance", &WhatDaHorse::activationDistance);
    fields.Required("whatDaHorse", &WhatDaHorse::whatDaHorse);
}

void WhatDaHorse::OnPointerClick()
{
    const auto* player = FindLoaded<MZ8Player>();
    const auto* crowd = FindLoaded<visitors::HumanSpawningSystem>();
    // A tap that fails here leaves activated unset, so a later one can still succeed. Exactly
    // activationDistance is already too far.
    if (activated || !player || !crowd ||
        Distance(player->GetTransform().Position(), GetTransform().Position()) >= activationDistance)
        return;
    activated = true;
    for (const Transform& human : Living(crowd->ActiveHumans())) {
        Transform* holder = human.FindChild("Hut_Dummy");
        // Either name will do; a visitor with neither holder is passed over.
        if (holder || (holder = human.FindChild("HutDummy")))
            Instantiate(*whatDaHorse, holder);
    }
}
