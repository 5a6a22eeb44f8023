#pragma once

#include "interface/panels/AbstractRideControlablesGenerator.h"
#include "ride/constraints/AbstractRideConstraint.h"
#include "ride/values/FloatValueProvider.h"

/// Base of a panel that builds controls for the active ride under `targetPanel`. They stay when the ride is left, and
/// go when another one comes. An override of RideChanged calls this one first.
class RideBasedTabGenerator : public AbstractRideControlablesGenerator {
public:
    static void Describe(engine::Fields<RideBasedTabGenerator>& fields);

    engine::Transform* TargetPanel() const { return targetPanel; }
    void SetTargetPanel(engine::Transform* panel) { targetPanel = panel; }

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

    /// They last until the end of the frame.
    void deleteOldControls();
    /// An active copy of the template, under the target panel unless a parent is given.
    engine::Object& createControl(const engine::SceneItem& controlTemplate, engine::Transform* parent = nullptr) const;
    /// Sets the term of the first localized label in the control.
    static void setLocalizedText(const engine::SceneItem& instance, std::string term);
    /// Names the control, and sets the term of its label "Caption" if it has one.
    static void setCaption(engine::Object& control, std::string_view name, std::string_view term);
    /// Both are the name of the element's type.
    static void setCaption(engine::Object& control, const rides::RideElementGUISpecification& element);
    /// The component on the control's descendant of that name; null when there is none.
    template <class T>
    static T* findPart(const engine::SceneItem& control, std::string_view name)
    {
        const engine::Transform* part = control.GetTransform().FindDescendant(name);
        return part ? part->FindComponent<T>() : nullptr;
    }

    /// Call it right after an input. When an interlock limits that input, it shows the reason and gives true.
    bool findAppliedConstraint(rides::FloatValueProvider& valueProvider);
    void showTooltipForConstraint(const rides::AbstractRideConstraint& constraint);

    /// The ride whose controls stand on the panel, from the frame after they were built.
    engine::Ref<rides::Ride> oldHandledRide;

private:
    engine::Ref<engine::Transform> targetPanel;
    engine::Once noHintLine;
};
