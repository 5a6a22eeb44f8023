#pragma once

#include "ride/recording/RideAutomaticProgram.h"

namespace VLM::Simulations::KLT::Control::Automatic {

/// Creates or replaces a file with a program as an MS-NRBF object graph; docs/rides.md has the layout. A command
/// that has lost its target is left out with a warning. One of a class that the format does not list is an error.
engine::Status WriteProgramFile(const std::string& path, const ICommandTimeline& program);

/// Null for a file whose graph is empty. Any other class than the listed ones is refused, as is a path that leads to
/// no object: the ride must be loaded.
engine::Result<std::shared_ptr<RideAutomaticProgram>> ReadProgramFile(const std::string& path);

} // namespace VLM::Simulations::KLT::Control::Automatic
