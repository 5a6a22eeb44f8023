#pragma once

#include <string>

namespace engine {
class WorldText;
}

namespace VLM::Games::KLT::ControlConsole {

/// The label shows the term from now on, in whichever language is chosen. One without a translation gets a "!".
void ShowTerm(engine::WorldText& label, std::string term);

} // namespace VLM::Games::KLT::ControlConsole
