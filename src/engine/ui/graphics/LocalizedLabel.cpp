#include "engine/ui/graphics/LocalizedLabel.h"

#include "engine/localization/Terms.h"
#include "engine/ui/graphics/Text.h"

namespace engine::ui {

void LocalizedLabel::Describe(Fields<LocalizedLabel>& fields)
{
    fields.Optional("term", &LocalizedLabel::term);
    fields.Optional("markMissing", &LocalizedLabel::markMissing);
}

void LocalizedLabel::SetTerm(std::string value)
{
    term = std::move(value);
    show();
}

void LocalizedLabel::OnEnable()
{
    Use<Terms>().LanguageChanged.Subscribe(this, &LocalizedLabel::show);
    show();
}

void LocalizedLabel::OnDisable()
{
    Use<Terms>().LanguageChanged.Unsubscribe(this);
}

void LocalizedLabel::show()
{
    Text* text = FindComponent<Text>();
    if (!text || term.empty())
        return;
    text->SetText(Use<Terms>().TextOf(term, markMissing));
}

} // namespace engine::ui
