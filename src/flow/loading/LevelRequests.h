#pragma once

#include "engine/scene/Component.h"

class RideTicketData;

/// Lets the main menu's controls leave for another scene.
class LevelLoadForButton : public engine::Component {
public:
    static void Describe(engine::Fields<LevelLoadForButton>& fields);

    void LoadLevel(const std::string& levelName);
    /// Unloads the menu first, so that it and the ride are never in memory together.
    void LoadLevel(std::shared_ptr<const RideTicketData> ticket);
};

/// Loads a scene behind the loading screen as its own scene starts.
class StartLoadingLevel : public engine::Component {
public:
    static void Describe(engine::Fields<StartLoadingLevel>& fields);

protected:
    void OnStart() override { StartRoutine(load()); }

private:
    engine::Routine load();

    std::string levelNameToLoad;
    bool additive = false;
    bool delayed = true;
    /// Seconds.
    float delay = 0.1f;
};

/// Adds a scene as its own starts, a little in each frame and without a loading screen.
class LoadBackgroundScene : public engine::Component {
public:
    static void Describe(engine::Fields<LoadBackgroundScene>& fields);

protected:
    void OnStart() override;

private:
    std::string SceneToLoad;
};

/// Names the rides that must not come as the second one.
class SecondRideBlacklist : public engine::Component {
public:
    static void Describe(engine::Fields<SecondRideBlacklist>& fields);

    const std::vector<std::string>& BlacklistedIds() const { return _blacklistedIds; }

private:
    std::vector<std::string> _blacklistedIds;
};

/// Adds the scene of one random ride that is not blacklisted, if there is any.
class LoadSecondRide : public engine::Component {
public:
    struct SecondRideSpec {
        static void Describe(engine::Fields<SecondRideSpec>& fields);

        std::string sceneName;
        std::string id;
    };

    static void Describe(engine::Fields<LoadSecondRide>& fields);

protected:
    void OnStart() override;

private:
    std::vector<SecondRideSpec> secondRideSpecs;
};
