#pragma once

#include "foundation/persistence/IPlayerPrefs.h"

/// The game's one save file. It is loaded on first use, and lives as long as the world.
namespace VLM::Pelmo::SaveFactory {

IPlayerPrefs& SaveFile();
/// The encrypting view of SaveFile.
IPlayerPrefs& CryptedSaveFile();

/// Writes the entries of both views to the disk, and logs a failure.
void Save();

} // namespace VLM::Pelmo::SaveFactory
