/*
 * Keeps the list of colours and sends each change along one path: store, show, announce.
 */
#include "customization/parts/AbstractColorablePart.h"

#include "engine/core/Lists.h"

using engine::Color;

void AbstractColorablePart::SetColors(ColorList newColors)
{
    // The whole list is stored first, so a subclass that reads Colors() while showing the first
    // colour already finds the rest.
    _colors = newColors;
    for (int i = 0; i < engine::Count(newColors); ++i)
        SetColor(i, newColors[i]);
}

void AbstractColorablePart::SetColor(int index, Color color)
{
    engine::Assert(index >= 0, "colours count from 0");
    // Setting index 2 on an empty list makes it 3 long.
    if (index >= engine::Count(_colors))
        _colors.resize(index + 1, Color::Clear);
    _colors[index] = color;
    SetColorProcessing(index, color);
    OnColorChanged.Raise(_colors);
}

ColorList AbstractColorablePart::OrderedColorList(int minColors) const
{
    ColorList ordered = Colors();
    ordered.resize(std::max(minColors, engine::Count(ordered)), Color::White);
    return ordered;
}
