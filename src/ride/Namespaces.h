#pragma once

namespace Orvane::Simulations::Rides::RideControl::Constraints {
}
namespace VLM::Games::KLT::RideManagement {
}

namespace VLM::Simulations::KLT {
namespace Commands {
}
namespace Control::Automatic {
}
namespace GUI {
}
namespace RideControl::Brakes {
}
namespace RideControl::Constraints {
}
namespace RideControl::Custom {
}
namespace RideControl::Parking {
}
namespace RideControl::Restraints {
}
namespace RideControl::Security::Automatic {
}
namespace RideControl::ValueProviding::Parking {
}
} // namespace VLM::Simulations::KLT

/// One short name for all of the rides' namespaces: `rides::Ride`, `rides::MotorRideElement`.
namespace rides {
using namespace Orvane::Simulations::Rides::RideControl::Constraints;
using namespace VLM::Games::KLT::RideManagement;
using namespace VLM::Simulations::KLT::Commands;
using namespace VLM::Simulations::KLT::Control::Automatic;
using namespace VLM::Simulations::KLT::GUI;
using namespace VLM::Simulations::KLT::RideControl;
using namespace VLM::Simulations::KLT::RideControl::Brakes;
using namespace VLM::Simulations::KLT::RideControl::Constraints;
using namespace VLM::Simulations::KLT::RideControl::Custom;
using namespace VLM::Simulations::KLT::RideControl::Parking;
using namespace VLM::Simulations::KLT::RideControl::Restraints;
using namespace VLM::Simulations::KLT::RideControl::Security;
using namespace VLM::Simulations::KLT::RideControl::Security::Automatic;
using namespace VLM::Simulations::KLT::RideControl::ValueProviding;
using namespace VLM::Simulations::KLT::RideControl::ValueProviding::Parking;
} // namespace rides
