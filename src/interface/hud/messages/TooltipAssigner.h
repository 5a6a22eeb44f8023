#pragma once

#include "ride/elements/RideElementGUISpecification.h"

#include <map>

/// Remembers which object explains each type of element, until the ride is left.
class TooltipAssigner : public engine::Component {
public:
    /// The first for a type stays.
    void AddAssignment(engine::Object& object, rides::ElementType type) { tooltipAssignments.emplace(type, object); }
    engine::Object* FindObjectForSpecification(rides::ElementType type) const;
    void ClearAssignments() { tooltipAssignments.clear(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<rides::ElementType, engine::Ref<engine::Object>> tooltipAssignments;
};
