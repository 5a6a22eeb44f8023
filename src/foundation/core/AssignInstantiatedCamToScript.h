#pragma once

#include "engine/scene/Component.h"

/// As it wakes, puts the first camera on or below its object into every camera field that another component
/// declares, and removes itself.
class AssignInstantiatedCamToScript : public engine::Component {
public:
    static void Describe(engine::Fields<AssignInstantiatedCamToScript>& fields);

    engine::Ref<engine::Component> script;

protected:
    void OnWake() override;
};
