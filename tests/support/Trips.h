#pragma once

#include "support/GameDriver.h"

/// Runs until the scene is loaded, and no loading screen covers it or is about to.
[[nodiscard]] testing::AssertionResult Arrives(GameDriver& game, std::string_view scene);

/// From the start of the game, or from a scene that is being left, to the main menu with its cards in place.
[[nodiscard]] testing::AssertionResult ArrivesAtMenu(GameDriver& game);

/// In the main menu: chooses the card with that name, and starts its ride.
void ChooseRide(GameDriver& game, std::string_view name);
