#pragma once

#include "customization/parts/PartProperties.h"
#include "engine/render/Sprite.h"
#include "ride/registry/IBakeable.h"

/// What the pieces of one kind share.
class CustomizationPieceMeta : public engine::Asset {
public:
    static void Describe(engine::Fields<CustomizationPieceMeta>& fields);

    /// With 1, only one slot in all loaded scenes shows a piece of this kind. 0 for no limit.
    int Limit() const { return limit; }
    /// May be null.
    const std::shared_ptr<engine::Sprite>& Preview() const { return preview; }

private:
    int limit = 0;
    std::shared_ptr<engine::Sprite> preview;
};

/// One of the alternatives of a slot.
class CustomizationPiece : public engine::Component {
public:
    static void Describe(engine::Fields<CustomizationPiece>& fields);

    const CustomizationPieceMeta& PartMeta() const { return *partMeta; }
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    bool IsVisible() const { return GetObject().IsActiveSelf(); }

private:
    std::shared_ptr<CustomizationPieceMeta> partMeta;
};

class ICustomizationSlotData : public virtual IAbstractPartData {
public:
    static constexpr int NoPiece = -1;

    virtual int ActivatedPieceIndex() const = 0;
    virtual void SetActivatedPieceIndex(int index) = 0;

    static constexpr auto Properties()
    {
        return PartProperties(&ICustomizationSlotData::ActivatedPieceIndex,
                              &ICustomizationSlotData::SetActivatedPieceIndex);
    }
};

/// Carries the index that was asked for.
using PieceChanged = engine::Event<int>;

/// A place on a ride that shows at most one of its pieces.
class CustomizationSlot : public AbstractPart, public ICustomizationSlotData, public IBakeable {
public:
    static void Describe(engine::Fields<CustomizationSlot>& fields);

    const engine::Refs<CustomizationPiece>& PossiblePieces() const { return _possiblePieces; }
    bool RequiresSelection() const { return requiresSelection; }

    /// The first that shows, or null.
    CustomizationPiece* ActivatedPiece() const;
    int ActivatedPieceIndex() const override;
    void SetActivatedPieceIndex(int index) override { Activate(index); }

    /// NoPiece deactivates all; any other index outside the list is ignored.
    void Activate(int index);
    /// A unique piece leaves the slots that showed its kind. If those require a selection, they fall back on their
    /// first piece that takes nothing from another slot.
    void Activate(CustomizationPiece& piece);
    /// Shows the first piece if a selection is required, and else none.
    void DeactivateAll();
    /// Goes back to an index that was read earlier. Unlike Activate it can leave any slot empty, as a limit can.
    void Restore(int index);

    /// Raised when an index is asked for that differs from the one shown.
    PieceChanged OnPieceChanged;

private:
    void hideAll();
    void giveUpUniquePiece();

    engine::Refs<CustomizationPiece> _possiblePieces;
    bool requiresSelection = false;
};

class CustomizationSlotData : public AbstractPartData, public ICustomizationSlotData {
public:
    int ActivatedPieceIndex() const override { return activatedPieceIndex; }
    void SetActivatedPieceIndex(int index) override { activatedPieceIndex = index; }

private:
    int activatedPieceIndex = 0;
};
