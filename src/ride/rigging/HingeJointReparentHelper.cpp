/*
 * Moves the object of each wanted hinge from below the search area to the search area's own
 * parent, keeping its world pose. This happens once, in OnStart, so hinges added later stay where
 * they are.
 */
#include "ride/rigging/HingeJointReparentHelper.h"

#include "engine/physics/HingeJoint.h"

void HingeJointReparentHelper::Describe(engine::Fields<HingeJointReparentHelper>& fields)
{
    fields.Required("hingeJointSearchArea", &HingeJointReparentHelper::hingeJointSearchArea);
    fields.Optional("searchNames", &HingeJointReparentHelper::searchNames);
}

void HingeJointReparentHelper::OnStart()
{
    for (const engine::HingeJoint* hinge : hingeJointSearchArea->FindAllInChildren<engine::HingeJoint>()) {
        if (searchNames.empty() || isWanted(hinge->Name()))
            hinge->GetTransform().SetParent(hingeJointSearchArea->Parent(), engine::Keep::WorldPose);
    }
}

bool HingeJointReparentHelper::isWanted(const std::string& objectName) const
{
    engine::Log::Info("Start searching {}", objectName);
    for (const std::string& searchName : searchNames) {
        engine::Log::Info("{}", searchName);
        // Case counts, and a part of the name is enough: "Arm" matches "Arm_2" but not "arm_2".
        if (objectName.find(searchName) != std::string::npos) {
            engine::Log::Info("Found matching search name");
            return true;
        }
    }
    engine::Log::Info("Didn't find a matching name");
    return false;
}
