#pragma once

#include "engine/core/Result.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"

#include <memory>
#include <string>

/// Starts the whole game at `scene` without a window or sound, under seed 1 and with its files in memory, so that a
/// tool reads and writes nothing of the player's. `alsoPrepare`, if given, runs once every class is registered.
engine::Result<std::unique_ptr<engine::Application>>
StartHeadless(std::string scene, engine::Resolution size, const engine::Application::Preparation& alsoPrepare = {});

/// Steps the game through `seconds` of game time, a frame at a time.
void RunFor(engine::Application& application, float seconds);
