#pragma once

#include "engine/scene/Component.h"

/// The main menu's ways out, other than a ticket.
class MenuSwitcher : public engine::Component {
public:
    static void Describe(engine::Fields<MenuSwitcher>& fields);

    /// In place of all scenes. What streams in around the player loads behind the same screen.
    static void LoadLevelWithLoader(const std::string& sceneName);

    void loadLevel(const std::string& sceneName) { LoadLevelWithLoader(sceneName); }
    void enterFairground();
    void endGame();
};

class MenuStartVRRide : public engine::Component {
public:
    static void Describe(engine::Fields<MenuStartVRRide>& fields);

    void StartVRRide(const std::string& name);
};
