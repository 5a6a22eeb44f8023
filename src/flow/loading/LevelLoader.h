#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <set>

class ILoader;
class RideTicketData;

/// Loads scenes behind the full loading screen, and never one that it knows to be loaded or on its way.
class LevelLoader : public engine::Component {
public:
    /// Made on first use; it outlives the scenes.
    static LevelLoader& Instance();
    /// Unloads a scene at once, lets go of unused assets now and in each of the next ten frames, and then goes on.
    static void LeaveScene(std::string_view name, std::function<void()> then);

    /// In place of all loaded scenes, behind the screen's default look.
    void loadLevel(const std::string& name);
    /// The same for a ticket's ride, behind the ticket's colours.
    void loadLevel(const RideTicketData& ticket);
    /// Beside the loaded scenes, behind whatever look the screen has.
    void loadLevelAdditive(const std::string& name) { request(name, engine::LoadMode::Add); }

protected:
    void OnWake() override { engine::KeepAcrossScenes(*this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void request(const std::string& name, engine::LoadMode mode);
    engine::Routine load(ILoader& loader, std::string name, engine::LoadMode mode);

    std::set<std::string> loadedScenes;
};
