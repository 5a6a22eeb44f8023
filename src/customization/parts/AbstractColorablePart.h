#pragma once

#include "customization/parts/PartProperties.h"

using ColorList = std::vector<engine::Color>;
/// Carries the part's own list.
using ColorChanged = engine::Event<const ColorList&>;

class IAbstractColorablePartData : public virtual IAbstractPartData {
public:
    virtual const ColorList& Colors() const = 0;
    virtual void SetColors(ColorList colors) = 0;

    static constexpr auto Properties()
    {
        return PartProperties(&IAbstractColorablePartData::Colors, &IAbstractColorablePartData::SetColors);
    }
};

/// A part with a list of colours, which is empty at first.
class AbstractColorablePart : public AbstractPart, public IAbstractColorablePartData {
public:
    const ColorList& Colors() const override { return _colors; }
    /// Replaces the list, and applies each colour in turn as SetColor does.
    void SetColors(ColorList newColors) override;
    /// How many colours the pickers offer.
    virtual int AvailableColorsCount() const { return static_cast<int>(_colors.size()); }

    /// A list that is too short grows by transparent black.
    void SetColor(int index, engine::Color color);
    /// A copy of the list, filled up with white.
    ColorList OrderedColorList(int minColors) const;
    /// Empties the list; the look stays, and nothing is raised.
    void ClearColors() { SetColors({}); }

    /// Raised for each colour that is set.
    ColorChanged OnColorChanged;

protected:
    /// Shows a colour that has just been stored.
    virtual void SetColorProcessing(int index, engine::Color color) = 0;

private:
    ColorList _colors;
};

class AbstractColorablePartData : public AbstractPartData, public IAbstractColorablePartData {
public:
    const ColorList& Colors() const override { return colors; }
    void SetColors(ColorList newColors) override { colors = std::move(newColors); }

private:
    ColorList colors;
};
