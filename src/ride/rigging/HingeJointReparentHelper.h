#pragma once

#include "engine/scene/Component.h"

/// At start, lifts the hinged objects out of a nested model, so that they stand beside it.
class HingeJointReparentHelper : public engine::Component {
public:
    static void Describe(engine::Fields<HingeJointReparentHelper>& fields);

protected:
    void OnStart() override;

private:
    bool isWanted(const std::string& objectName) const;

    engine::Ref<engine::Transform> hingeJointSearchArea;
    /// Unless it is empty, only objects whose name contains one of these are moved.
    std::vector<std::string> searchNames;
};
