#pragma once

#include "engine/runtime/Register.h"

/// Adds every class that content may name: the engine's and the game's.
void RegisterAllClasses(engine::ClassRegistry& classes);
