/*
 * Swaps the pieces of a slot and makes other slots give way when a piece may be in use only once.
 * The choice is not stored but read back from which piece is visible, so showing and hiding pieces
 * is what changes it. Calls that take an index can raise OnPieceChanged; those that take a piece
 * only report a new appearance.
 */
#include "customization/parts/CustomizationSlot.h"

#include "engine/core/Lists.h"
#include "engine/core/Living.h"
#include "engine/scene/Search.h"

using namespace engine;

namespace {

/// The slots that would have to give way to this piece.
Refs<CustomizationSlot> RivalsOf(const CustomizationPiece& piece)
{
    Refs<CustomizationSlot> rivals;
    // Only a limit of exactly 1 makes pieces compete.
    if (piece.PartMeta().Limit() != 1)
        return rivals;
    ForEachLoaded<CustomizationPiece>(
        [&](CustomizationPiece& other) {
            // Two pieces are of the same kind when they share one meta object, compared by
            // address.
            if (&other == &piece || &other.PartMeta() != &piece.PartMeta())
                return;
            auto* slot = other.FindInParents<CustomizationSlot>(Include::Inactive);
            if (slot && slot->ActivatedPiece() == &other)
                rivals.emplace_back(slot);
        },
        Include::Inactive);
    return rivals;
}

} // namespace

void CustomizationPieceMeta::Describe(Fields<CustomizationPieceMeta>& fields)
{
    fields.Optional("limit", &CustomizationPieceMeta::limit);
    fields.Optional("preview", &CustomizationPieceMeta::preview);
}

void CustomizationPiece::Describe(Fields<CustomizationPiece>& fields)
{
    fields.Required("partMeta", &CustomizationPiece::partMeta);
}

void CustomizationSlot::Describe(Fields<CustomizationSlot>& fields)
{
    fields.Inherit<AbstractPart>();
    fields.Optional("_possiblePieces", &CustomizationSlot::_possiblePieces);
    fields.Optional("requiresSelection", &CustomizationSlot::requiresSelection);
}

CustomizationPiece* CustomizationSlot::ActivatedPiece() const
{
    const int index = ActivatedPieceIndex();
    return index == NoPiece ? nullptr : _possiblePieces[index].Get();
}

int CustomizationSlot::ActivatedPieceIndex() const
{
    // Null entries are skipped but keep their place, so the result is a position in the full list.
    // If several pieces are visible, the first counts.
    for (int i = 0; i < Count(_possiblePieces); ++i)
        if (_possiblePieces[i] && _possiblePieces[i]->IsVisible())
            return i;
    return NoPiece;
}

void CustomizationSlot::Activate(int index)
{
    // This must be read before the swap, because the old index is lost once the visible piece
    // changes.
    const int before = ActivatedPieceIndex();
    if (index == NoPiece)
        DeactivateAll();
    else if (IsIndex(_possiblePieces, index) && _possiblePieces[index])
        Activate(*_possiblePieces[index]);
    else
        return;
    if (index != before)
        OnPieceChanged.Raise(index);
}

void CustomizationSlot::Activate(CustomizationPiece& piece)
{
    hideAll();
    fireAppearanceChange();
    if (!Contains(_possiblePieces, &piece))
        return Log::Error("This slot does not know this piece! (not part of the list)");

    // The piece is shown before its rivals give way. A rival looking for a replacement then sees
    // it in use and does not pick another of the same kind.
    piece.Show();
    for (CustomizationSlot* rival : RivalsOf(piece))
        if (rival)
            rival->giveUpUniquePiece();
    fireAppearanceChange();
}

void CustomizationSlot::DeactivateAll()
{
    hideAll();
    // The fallback goes through Activate, so it can displace a rival in another slot.
    if (requiresSelection && !_possiblePieces.empty() && _possiblePieces.front())
        Activate(*_possiblePieces.front());
    fireAppearanceChange();
}

void CustomizationSlot::Restore(int index)
{
    if (index == ActivatedPieceIndex())
        return;
    if (index != NoPiece)
        return Activate(index);
    // DeactivateAll would show the first piece in a slot that requires a selection; hiding
    // directly lets an empty state be restored as it was.
    hideAll();
    fireAppearanceChange();
    OnPieceChanged.Raise(NoPiece);
}

void CustomizationSlot::hideAll()
{
    for (CustomizationPiece& piece : Living(_possiblePieces))
        piece.Hide();
}

void CustomizationSlot::giveUpUniquePiece()
{
    hideAll();
    if (requiresSelection) {
        // A piece that displaced another in turn could start a chase without end.
        auto pieces = Living(_possiblePieces);
        // The first piece without rivals is taken. The one just given up is passed over, since its
        // kind is now shown in the other slot; if no piece is free, the slot stays empty.
        const auto free = std::ranges::find_if(pieces, [](const auto& piece) { return RivalsOf(piece).empty(); });
        if (free != pieces.end())
            Activate(*free);
    }
    fireAppearanceChange();
}
