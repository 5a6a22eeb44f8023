#pragma once

#include "customization/information/CustomizableRideInformation.h"
#include "customization/parts/AbstractColorablePart.h"
#include "customization/parts/CustomizationSlot.h"
#include "customization/textures/TexturablePart.h"
#include "foundation/core/Command.h"

/// Replaces all colours of a part. Like the other edits here, it does nothing once its target is gone.
class ChangeColorCommand final : public VLM::Utility::Command::IUndoableCommand {
public:
    /// Without old colours, undoing returns to those that the part had at the first Execute.
    ChangeColorCommand(engine::Ref<AbstractColorablePart> part, ColorList newColors,
                       std::optional<ColorList> oldColors = {});

    void Execute() override;
    void Undo() override;

private:
    void apply(const ColorList& colors) const;

    engine::Ref<AbstractColorablePart> colorablePart;
    ColorList newColors;
    std::optional<ColorList> oldColors;
};

/// Shows the piece of one index in several slots. Undoing also returns a unique piece to the slot that lost it.
class ChangeCustomizationPiece final : public VLM::Utility::Command::IUndoableCommand {
public:
    ChangeCustomizationPiece(engine::Refs<CustomizationSlot> slots, int piece);

    void Execute() override;
    void Undo() override;

private:
    engine::Refs<CustomizationSlot> slotsToChange;
    int pieceToSet;
    /// The slots that the last Execute changed, with the index that each showed before.
    std::vector<std::pair<engine::Ref<CustomizationSlot>, int>> oldPiecesToSet;
};

class ChangeTextureCommand final : public VLM::Utility::Command::IUndoableCommand {
public:
    ChangeTextureCommand(std::shared_ptr<engine::Texture> texture, engine::Ref<TexturablePart> part);

    void Execute() override;
    void Undo() override;

private:
    engine::Ref<TexturablePart> part;
    std::shared_ptr<engine::Texture> textureToUse;
    std::shared_ptr<engine::Texture> oldTexture;
};

/// Undoing returns to the values at its construction. To change the logo, give `newData` a logo of its own.
class ChangeRideInfoCommand final : public VLM::Utility::Command::IUndoableCommand {
public:
    ChangeRideInfoCommand(CustomizableRideInformation& target, CustomizableRideInformationData newData);

    void Execute() override;
    void Undo() override;

private:
    CustomizableRideInformationData newData;
    CustomizableRideInformationData oldData;
    engine::Ref<CustomizableRideInformation> target;
};
