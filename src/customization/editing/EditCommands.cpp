/*
 * Implements the undoable edits of a ride's look. Each holds its target by reference along with
 * the new value, and records the old one for Undo. They differ in when they record it: colours at
 * the first Execute unless given, pieces and textures at every Execute, ride information in the
 * constructor.
 */
#include "customization/editing/EditCommands.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/scene/Search.h"

using namespace engine;

ChangeColorCommand::ChangeColorCommand(Ref<AbstractColorablePart> part, ColorList newColors,
                                       std::optional<ColorList> oldColors)
    : colorablePart(part), newColors(std::move(newColors)), oldColors(std::move(oldColors))
{
}

void ChangeColorCommand::Execute()
{
    // Filled only once, so a redo keeps the first record. If the part was already gone, this stays
    // empty and Undo does nothing.
    if (!oldColors && colorablePart)
        oldColors = colorablePart->Colors();
    apply(newColors);
}

void ChangeColorCommand::Undo()
{
    if (oldColors)
        apply(*oldColors);
}

void ChangeColorCommand::apply(const ColorList& colors) const
{
    if (!colorablePart)
        return;
    // Without this, colours beyond the length of a shorter new list would remain on the part.
    colorablePart->ClearColors();
    for (int i = 0; i < Count(colors); ++i)
        colorablePart->SetColor(i, colors[i]);
}

ChangeCustomizationPiece::ChangeCustomizationPiece(Refs<CustomizationSlot> slots, int piece)
    : slotsToChange(std::move(slots)), pieceToSet(piece)
{
}

void ChangeCustomizationPiece::Execute()
{
    oldPiecesToSet.clear();
    // The indices must be recorded before the first Activate, since activating one slot can change
    // others.
    const auto record = [this](CustomizationSlot& slot) {
        oldPiecesToSet.emplace_back(slot, slot.ActivatedPieceIndex());
    };
    for (CustomizationSlot& slot : Living(slotsToChange))
        record(slot);
    // A limit may reach into any other slot.
    for (CustomizationSlot* slot : FindAllLoaded<CustomizationSlot>(Include::Inactive))
        if (!Contains(slotsToChange, slot))
            record(*slot);

    for (CustomizationSlot& slot : Living(slotsToChange))
        if (slot.ActivatedPieceIndex() != pieceToSet)
            slot.Activate(pieceToSet);
    // Keeps only slots that really changed. Say A shows 0, B shows 2 and C shows 1: if setting A
    // to 2 makes B fall back to 0, then (A, 0) and (B, 2) remain and C is dropped, so Undo leaves
    // C alone.
    std::erase_if(oldPiecesToSet,
                  [](const auto& old) { return !old.first || old.first->ActivatedPieceIndex() == old.second; });
}

void ChangeCustomizationPiece::Undo()
{
    for (const auto& [slot, index] : oldPiecesToSet)
        if (slot)
            slot->Restore(index);
}

ChangeTextureCommand::ChangeTextureCommand(std::shared_ptr<Texture> texture, Ref<TexturablePart> part)
    : part(part), textureToUse(std::move(texture))
{
}

void ChangeTextureCommand::Execute()
{
    if (!part)
        return;
    // Must be read before ChooseTexture replaces it.
    oldTexture = part->CurrentTexture();
    part->ChooseTexture(textureToUse);
}

void ChangeTextureCommand::Undo()
{
    if (part)
        part->ChooseTexture(oldTexture);
}

ChangeRideInfoCommand::ChangeRideInfoCommand(CustomizableRideInformation& target,
                                             CustomizableRideInformationData newData)
    : newData(std::move(newData)), target(target)
{
    // `target` is the constructor's parameter here, which hides the member of the same name. The
    // command must be built before the target is altered, or Undo would restore the altered
    // values.
    oldData.CopyFrom(target);
}

void ChangeRideInfoCommand::Execute()
{
    if (target)
        target->CopyFrom(newData);
}

void ChangeRideInfoCommand::Undo()
{
    if (target)
        target->CopyFrom(oldData);
}
