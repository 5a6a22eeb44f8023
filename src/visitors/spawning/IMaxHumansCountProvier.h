#pragma once

#include "visitors/Namespaces.h"

namespace VLM::Games::KLT::AI::Spawning {

class IMaxHumansCountProvier {
public:
    virtual ~IMaxHumansCountProvier() = default;
    /// The size of the crowd at the busiest hour.
    virtual int MaxAvailableHumans() const = 0;
};

} // namespace VLM::Games::KLT::AI::Spawning
