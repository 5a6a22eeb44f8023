#pragma once

#include "customization/parts/AbstractPart.h"
#include "foundation/core/PropertyCopier.h"

/// What PropertyCopier moves between a part and its record: the identity, and the one value of the part's kind.
template <class Getter, class Setter>
constexpr auto PartProperties(Getter get, Setter set)
{
    using PropertyCopier::Property;
    return std::tuple{Property{&IAbstractPartData::PartName, &IAbstractPartData::SetPartName},
                      Property{&IAbstractPartData::PartInstance, &IAbstractPartData::SetPartInstance},
                      Property{get, set}};
}
