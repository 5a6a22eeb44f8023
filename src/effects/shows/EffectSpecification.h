#pragma once

#include "engine/scene/Component.h"

/// The term of a kind's title is "Effects/" and the enumerator's name.
enum class EffectType { LASER, FOG, MOVINGHEAD, FLAMETHROWER };

/// Announces the device on the same object to the effects tab.
class EffectSpecification : public engine::Component {
public:
    static void Describe(engine::Fields<EffectSpecification>& fields);

    EffectType Type() const { return type; }

private:
    EffectType type = EffectType::LASER;
};
