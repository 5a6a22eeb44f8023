/*
 * Carries values between preset records and the live parts of a ride. Apply finds the part for
 * each entry by group id, part name and instance, and copies the entry onto it. Update goes the
 * other way and records the ride's groups, and Generate is Update on an empty preset. Both
 * directions share Copy, since parts and records offer the same data interfaces; a new kind of
 * part has to be added there and in RecordOf.
 */
#include "customization/presets/RidePresetApplierAndGenerator.h"

#include "customization/parts/AbstractColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/textures/TexturablePart.h"
#include "customization/textures/TextureCollectionForPart.h"
#include "engine/core/Lists.h"
#include "engine/core/Living.h"

using namespace engine;

namespace {

/// False unless both are of that kind.
template <class Kind>
bool CopyAs(const IAbstractPartData& from, IAbstractPartData& to)
{
    return static_cast<bool>(PropertyCopier::Copy(dynamic_cast<const Kind*>(&from), dynamic_cast<Kind*>(&to)));
}

bool Copy(const IAbstractPartData& from, IAbstractPartData& to)
{
    // Stops at the first kind that both sides share. The result is false when they share none, as
    // with a slot's entry for a colorable part.
    return CopyAs<IAbstractColorablePartData>(from, to) || CopyAs<ITexturablePartData>(from, to) ||
           CopyAs<ICustomizationSlotData>(from, to);
}

std::unique_ptr<AbstractPartData> RecordOf(AbstractPart* part)
{
    // Stays null for a null part and for one of no kind listed here. Update stores that null, so
    // the list still has an entry for each part.
    std::unique_ptr<AbstractPartData> record;
    if (dynamic_cast<AbstractColorablePart*>(part))
        record = std::make_unique<AbstractColorablePartData>();
    else if (dynamic_cast<TexturablePart*>(part))
        record = std::make_unique<TexturablePartData>();
    else if (dynamic_cast<CustomizationSlot*>(part))
        record = std::make_unique<CustomizationSlotData>();
    if (record)
        Copy(*part, *record);
    return record;
}

/// Searches afresh each time, since an earlier entry may have shown the piece that the group sits in.
AbstractPart* FindPart(const rides::Ride& ride, const std::string& groupId, const AbstractPartData& entry)
{
    for (const CustomizableAssemblyGroup* group : ride.FindAllInChildren<CustomizableAssemblyGroup>()) {
        if (group->GroupId() != groupId)
            continue;
        for (AbstractPart& part : Living(group->Parts()))
            if (part.PartName() == entry.PartName() && part.PartInstance() == entry.PartInstance())
                return &part;
        // Only the first group with this id is searched, even if it lacks the part.
        break;
    }
    return nullptr;
}

bool IsInRange(const AbstractPartData& entry, AbstractPart& part)
{
    if (const auto* piece = dynamic_cast<const CustomizationSlotData*>(&entry); piece && part.As<CustomizationSlot>()) {
        const int index = piece->ActivatedPieceIndex();
        // NoPiece is a valid choice for a slot, though it is no index into the pieces. Textures
        // have no such exception.
        return index == CustomizationSlot::NoPiece || IsIndex(part.As<CustomizationSlot>()->PossiblePieces(), index);
    }
    if (const auto* texture = dynamic_cast<const TexturablePartData*>(&entry); texture && part.As<TexturablePart>())
        return IsIndex(TextureCollectionForPart::TexturesOf(*part.As<TexturablePart>()),
                       texture->ActivatedTextureIndex());
    // Entries without an index pass, and so do entries of another kind than the part, which Copy
    // then turns down.
    return true;
}

} // namespace

void RidePresetApplierAndGenerator::Apply(const IRidePreset& preset, rides::Ride& ride) const
{
    if (auto* information = ride.FindInChildren<CustomizableRideInformation>()) {
        information->CopyFrom(preset.RideInfo);
        // Reading the name back shows whether the ride took it; a difference means that the theme
        // is not known.
        if (information->ThemeName() != preset.RideInfo.ThemeName())
            Log::Warning("the preset of {} names the unknown theme \"{}\"", ride.Path(), preset.RideInfo.ThemeName());
    }
    if (!preset.Groups)
        return;

    for (const CustomizableAssemblyGroupData& group : *preset.Groups) {
        for (const auto& entry : group.Parts) {
            // Null entries stand for parts that could not be recorded, so they are passed over
            // without a warning.
            if (!entry)
                continue;
            AbstractPart* part = FindPart(ride, group.GroupId(), *entry);
            // The order matters: the part must exist before its range is checked, and the range
            // must hold before Copy hands the index to the part.
            if (!part || !IsInRange(*entry, *part) || !Copy(*entry, *part))
                Log::Warning("the preset of {} has an entry for {}/{} that the ride cannot take", ride.Path(),
                             group.GroupId(), entry->PartName());
        }
    }
}

IRidePreset RidePresetApplierAndGenerator::Generate(const rides::Ride& ride) const
{
    RideCustomizationPreset preset;
    Update(preset, ride);
    return preset;
}

IRidePreset& RidePresetApplierAndGenerator::Update(IRidePreset& preset, const rides::Ride& ride) const
{
    if (const auto* information = ride.FindInChildren<CustomizableRideInformation>())
        preset.RideInfo.CopyFrom(*information);

    // Drops the old groups and leaves a list even for a ride without any. RideID and Name are not
    // touched.
    preset.Groups.emplace();
    for (const CustomizableAssemblyGroup* group : ride.FindAllInChildren<CustomizableAssemblyGroup>()) {
        CustomizableAssemblyGroupData& record = preset.Groups->emplace_back();
        record.SetGroupId(group->GroupId());
        for (AbstractPart* part : group->Parts())
            record.Parts.push_back(RecordOf(part));
    }
    return preset;
}
