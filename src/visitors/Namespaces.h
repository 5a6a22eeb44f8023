#pragma once

namespace Quillon::Appearance {
}
namespace Quillon::Spawning {
}

namespace VLM::Games::KLT::AI {
namespace Pathfinding {
}
namespace POI {
}
namespace Spawning {
}
} // namespace VLM::Games::KLT::AI

/// One short name for all of the visitors' namespaces: `visitors::HumanSpawningSystem`.
namespace visitors {
using namespace Quillon::Appearance;
using namespace Quillon::Spawning;
using namespace VLM::Games::KLT::AI;
using namespace VLM::Games::KLT::AI::Pathfinding;
using namespace VLM::Games::KLT::AI::POI;
using namespace VLM::Games::KLT::AI::Spawning;
} // namespace visitors
