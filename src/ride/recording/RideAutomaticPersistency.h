#pragma once

#include "ride/recording/RideAutomaticProgram.h"

/// The player's recorded programs, one file for each name. The store never creates its folder: while that is missing,
/// every operation fails.
namespace VLM::Simulations::KLT::Control::Automatic::RideAutomaticPersistency {

std::string UserProgramFolder();
/// Refuses a name that would lead anywhere but to a file in the folder.
engine::Result<std::string> PathForUserProgram(std::string_view name);

engine::Status PersistUserProgram(const ICommandTimeline& program, std::string_view name);
/// See ReadProgramFile.
engine::Result<std::shared_ptr<RideAutomaticProgram>> LoadUserProgram(std::string_view name);
/// A missing program is an error.
engine::Status DeleteUserProgram(std::string_view name);
/// Full paths.
engine::Result<std::vector<std::string>> AvailableUserPrograms();

} // namespace VLM::Simulations::KLT::Control::Automatic::RideAutomaticPersistency
