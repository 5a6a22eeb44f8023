/*
 * Decides which seats a staff member attends to, by joining validators or by a restraint's place
 * and the seat first asked about.
 */
#include "visitors/staff/SeatValidators.h"

#include "engine/core/Living.h"

#include <algorithm>

using namespace engine;

void SeatValidatorComposite::Describe(Fields<SeatValidatorComposite>& fields)
{
    fields.Optional("validators", &SeatValidatorComposite::validators);
}

bool SeatValidatorComposite::IsValid(const UsableRestraintProvider& provider)
{
    // Stops at the first refusal, so later validators are not asked about that seat; an empty list
    // admits it.
    return std::ranges::all_of(Living(validators), [&](auto& validator) { return validator.IsValid(provider); });
}

void OnlyRestraintsInColliderAreUsable::Describe(Fields<OnlyRestraintsInColliderAreUsable>& fields)
{
    fields.Required("areaWhereSeatsAreaValid", &OnlyRestraintsInColliderAreUsable::areaWhereSeatsAreaValid);
}

bool OnlyRestraintsInColliderAreUsable::IsValid(const UsableRestraintProvider& provider)
{
    const Component* controller = provider.RestraintController();
    if (!controller || !areaWhereSeatsAreaValid)
        return false;
    // try_emplace keeps an existing entry: if restraint 7 is first asked about for seat 21, it
    // stays tied to 21 and seat 22 is refused. The tie is made before the bounds are tested.
    const int first = restraintsToProviders.try_emplace(controller->InstanceId(), provider.InstanceId()).first->second;
    return first == provider.InstanceId() &&
           areaWhereSeatsAreaValid->WorldBounds().Contains(controller->GetTransform().Position());
}
