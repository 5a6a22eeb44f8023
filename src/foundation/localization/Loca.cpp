/*
 * Forwards each lookup to the shared engine::Terms and holds no state.
 */
#include "foundation/localization/Loca.h"

#include "engine/core/Services.h"
#include "engine/localization/Terms.h"

std::string Loca::Get(std::string_view term, bool markBroken)
{
    return engine::Use<engine::Terms>().TextOf(term, markBroken);
}
