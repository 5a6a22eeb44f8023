#pragma once

#include "customization/parts/AbstractPart.h"

class ICustomizableAssemblyGroup {
public:
    virtual ~ICustomizableAssemblyGroup() = default;

    /// The group's key in presets, unique within its ride.
    virtual const std::string& GroupId() const = 0;
    virtual void SetGroupId(std::string id) = 0;
};

/// Parts that belong together, such as those of the gondolas: a page of the customize tab and a record of the preset.
class CustomizableAssemblyGroup : public engine::Component, public ICustomizableAssemblyGroup {
public:
    static void Describe(engine::Fields<CustomizableAssemblyGroup>& fields);

    /// Those on active objects of the active ride, in tree order; none without an active ride.
    static engine::Refs<CustomizableAssemblyGroup> FindAllGroupsForCurrentRide();

    const std::string& GroupId() const override { return groupId; }
    /// Does nothing, so that no preset renames a group.
    void SetGroupId(std::string) override {}

    /// Null for a top group.
    CustomizableAssemblyGroup* Parent() const { return parent; }
    /// In the order of display and file. Entries may be null.
    const engine::Refs<AbstractPart>& Parts() const { return parts; }

    template <class Part>
    engine::Refs<Part> PartsOfType() const
    {
        engine::Refs<Part> found;
        for (AbstractPart* part : parts)
            if (Part* typed = part ? part->As<Part>() : nullptr)
                found.emplace_back(typed);
        return found;
    }

private:
    std::string groupId;
    engine::Ref<CustomizableAssemblyGroup> parent;
    engine::Refs<AbstractPart> parts;
};

/// A group's record in a preset.
class CustomizableAssemblyGroupData : public ICustomizableAssemblyGroup {
public:
    const std::string& GroupId() const override { return groupId; }
    void SetGroupId(std::string id) override { groupId = std::move(id); }

    /// Null stands for a part with nothing to store.
    std::vector<std::unique_ptr<AbstractPartData>> Parts;

private:
    std::string groupId;
};
