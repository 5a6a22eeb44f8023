/*
 * Builds the desk's row at start: it clears the old children, collects the specs of the ride's
 * elements, sorts them, and makes one unit from the template that fits each spec. Every unit is
 * initialized right after it is made, with its spec and the command executer found above this
 * object. Two frames later the level-of-detail group above is refreshed to match the new parts.
 */
#include "interface/console/ControlableElementsForConsoleGenerator.h"

#include "engine/core/Lists.h"
#include "engine/render/LodGroup.h"
#include "interface/console/AbstractConsoleElement.h"
#include "ride/registry/Ride.h"
#include "world/environment/AssignLODS.h"

namespace VLM::Games::KLT::ControlConsole {

void ControlableElementsForConsoleGenerator::Describe(engine::Fields<ControlableElementsForConsoleGenerator>& fields)
{
    using Self = ControlableElementsForConsoleGenerator;
    fields.Required("boolBasedHydraulicTemplate", &Self::boolBasedHydraulicTemplate);
    fields.Required("boolOnOffTemplate", &Self::boolOnOffTemplate);
    fields.Required("breakTemplate", &Self::breakTemplate);
    fields.Required("engineTemplate", &Self::engineTemplate);
    fields.Required("freeValueHydraulicTemplate", &Self::freeValueHydraulicTemplate);
    fields.Required("restraintsTemplate", &Self::restraintsTemplate);
}

void ControlableElementsForConsoleGenerator::OnStart()
{
    // Looked up before anything is destroyed, so without an executer the existing children stay.
    auto* executer = FindInParents<rides::ICommandExecuter>();
    if (!executer)
        return engine::Log::Warning("{} stays empty: there is no command executer above it", Path());
    for (engine::Transform* child : GetTransform().Children())
        engine::Destroy(child);

    auto specs = rides::Ride::RootOf(*this).FindAllInChildren<rides::IRideElementGUISpec>();
    engine::SortBy(specs, [](const rides::IRideElementGUISpec* spec) {
        // An order of 0 counts as not set, and the number of the type stands in for it. Both share
        // one scale: an element with order 3 comes before one without an order whose type has the
        // number 5.
        const int order = spec->PanelSpec().ElementOrderOnPanel;
        return order != 0 ? order : static_cast<int>(spec->Type());
    });
    for (rides::IRideElementGUISpec* spec : specs)
        if (const engine::Transform* unitTemplate = templateFor(*spec))
            if (auto* unit = Instantiate(*unitTemplate, &GetTransform()).FindComponent<AbstractConsoleElement>())
                unit->Initialize(*spec, *executer);
    StartRoutine(refreshLevelsOfDetail());
}

const engine::Transform*
ControlableElementsForConsoleGenerator::templateFor(const rides::IRideElementGUISpec& spec) const
{
    // OnStart() makes no unit for a null template.
    if (spec.Type() == rides::ElementType::PARK)
        return nullptr;
    // The value type is tested before the element type, so a brake with a Float value gets one of
    // the two float templates and not breakTemplate.
    if (spec.ValueType() == rides::ValueType::Float)
        return spec.PanelSpec().UsesHydraulicButtons ? freeValueHydraulicTemplate : engineTemplate;
    if (spec.Type() == rides::ElementType::BRAKE)
        return breakTemplate;
    if (spec.Type() == rides::ElementType::RESTRAINTS)
        return restraintsTemplate;
    return spec.PanelSpec().BoolUsesOnOffButtons ? boolOnOffTemplate : boolBasedHydraulicTemplate;
}

engine::Routine ControlableElementsForConsoleGenerator::refreshLevelsOfDetail()
{
    // By then the units have dropped the parts that they do not use.
    co_await engine::Frames(2);
    if (auto* group = FindInParents<engine::LodGroup>())
        AssignLODS::RefreshLODs(*group);
}

} // namespace VLM::Games::KLT::ControlConsole
