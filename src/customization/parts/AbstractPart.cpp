/*
 * Gives a part its identity from a name and an instance number, and passes news of a changed look
 * to the hub of its ride.
 */
#include "customization/parts/AbstractPart.h"

#include "customization/parts/AppearanceChangeHub.h"

void AbstractPart::Describe(engine::Fields<AbstractPart>& fields)
{
    fields.Optional("partInstance", &AbstractPart::partInstance);
    fields.Optional("partName", &AbstractPart::partName);
}

std::string AbstractPart::PartID() const
{
    return partInstance == NoInstance ? partName : fmt::format("{}__{}", partName, partInstance);
}

void AbstractPart::initPartName(std::string name)
{
    // An empty name counts as not set, so a name that came from the content is reported here too.
    if (!partName.empty())
        engine::Log::Error("Part Name already set up!");
    partName = std::move(name);
}

void AbstractPart::initPartInstance(int instance)
{
    if (partInstance != NoInstance)
        engine::Log::Error("Part Instance already set up!");
    partInstance = instance;
}

void AbstractPart::fireAppearanceChange() const
{
    // Without a hub the news is simply dropped.
    if (AppearanceChangeHub* hub = AppearanceChangeHub::MyHub(*this))
        hub->Hub().Post(AppearanceMessage::Changed{});
}
