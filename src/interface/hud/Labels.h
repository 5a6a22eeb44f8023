#pragma once

#include "engine/ui/graphics/LocalizedLabel.h"
#include "engine/ui/graphics/Text.h"

/// Shows English words that double as their own term: translated where the text has a localized label beside it.
inline void ShowWords(engine::ui::Text* text, const std::string& words)
{
    if (auto* label = text ? text->FindComponent<engine::ui::LocalizedLabel>() : nullptr)
        label->SetTerm(words);
    else if (text)
        text->SetText(words);
}
