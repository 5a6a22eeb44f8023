#pragma once

#include "engine/scene/Component.h"
#include "ride/elements/RideElementGUISpecification.h"

namespace VLM::Games::KLT::ControlConsole {

/// Fills the desk's row, once, with a unit for each controllable element of its ride but parking. The units replace
/// the children of its object.
class ControlableElementsForConsoleGenerator : public engine::Component {
public:
    static void Describe(engine::Fields<ControlableElementsForConsoleGenerator>& fields);

protected:
    void OnStart() override;

private:
    const engine::Transform* templateFor(const rides::IRideElementGUISpec& spec) const;
    engine::Routine refreshLevelsOfDetail();

    engine::Ref<engine::Transform> boolBasedHydraulicTemplate;
    engine::Ref<engine::Transform> boolOnOffTemplate;
    engine::Ref<engine::Transform> breakTemplate;
    engine::Ref<engine::Transform> engineTemplate;
    engine::Ref<engine::Transform> freeValueHydraulicTemplate;
    engine::Ref<engine::Transform> restraintsTemplate;
};

} // namespace VLM::Games::KLT::ControlConsole
