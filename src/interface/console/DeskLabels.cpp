/*
 * Writes a translated term on a label, and again whenever the language changes.
 */
#include "interface/console/DeskLabels.h"

#include "engine/lettering/WorldText.h"
#include "engine/localization/Terms.h"
#include "foundation/localization/Loca.h"

namespace VLM::Games::KLT::ControlConsole {

void ShowTerm(engine::WorldText& label, std::string term)
{
    // The lambda owns the term, because it is called again after this function returns.
    const auto show = [&label, term = std::move(term)] { label.SetText(Loca::Get(term, true)); };
    show();
    engine::Use<engine::Terms>().LanguageChanged.Subscribe(&label, show);
}

} // namespace VLM::Games::KLT::ControlConsole
