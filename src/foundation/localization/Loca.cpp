#include "foundation/localization/Loca.h"

#include "engine/core/Services.h"
#include "engine/localization/Terms.h"

std::string Loca::Get(std::string_view term, bool markBroken)
{
    const std::string_view text = engine::Use<engine::Terms>().Translate(term);
    if (!text.empty())
        return std::string(text);
    return (markBroken ? "!" : "") + std::string(term);
}
