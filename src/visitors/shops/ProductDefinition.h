#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// The values of the animator's "holdType", which is -1 for empty hands.
enum class ProductHoldType { Bottled, Boxed, Flat, Stick, Food, Drinking, Umbrella, Ballon };

/// Makes an object something that a shop sells and a character carries.
class ProductDefinition : public engine::Component {
public:
    static void Describe(engine::Fields<ProductDefinition>& fields)
    {
        fields.Optional("type", &ProductDefinition::type);
    }

    ProductHoldType Type() const { return type; }

    /// Its growing in the hand that it was last put into.
    engine::Tween growth;

private:
    ProductHoldType type = ProductHoldType::Bottled;
};
