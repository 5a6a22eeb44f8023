#pragma once

#include "engine/scene/Component.h"

/// Destroys its object, as it wakes, on some kinds of device.
class PlatformDependantDestroy : public engine::Component {
public:
    enum class DestroyRequirement {
        None,
        Mobile,
        Standalone,
        Switch,
        AnythingButMobile,
        AnythingButStandalone,
        AnythingButSwitch,
    };

    static void Describe(engine::Fields<PlatformDependantDestroy>& fields);

protected:
    void OnWake() override;

private:
    bool applies() const;

    DestroyRequirement destroyRequirement = DestroyRequirement::None;
};

/// Destroys a list of objects on the flagged systems, and removes itself on all.
class RemoveObjectsOnPlatform : public engine::Component {
public:
    static void Describe(engine::Fields<RemoveObjectsOnPlatform>& fields);

    /// Whether the removal is left to a tool, so that waking does nothing.
    bool DestroyOnBuildTime() const { return destroyOnBuildTime; }
    bool shouldDestroy() const;
    void PerformDestroyIfCorrectPlatform(bool immediate);

protected:
    void OnWake() override;

private:
    engine::Refs<engine::Object> objToDelete;
    /// Takes its object along when it removes itself.
    bool destroyMyObject = false;
    bool destroyOnBuildTime = false;
    bool onAndroid = false;
    bool onIos = false;
    bool onLinux = false;
    bool onMac = false;
    bool onWindows = false;
};

/// Spares phones and tablets the finest level of detail. Elsewhere it does nothing.
class RemoveLOD0OnMobile : public engine::Component {
public:
    static void Describe(engine::Fields<RemoveLOD0OnMobile>& fields);

    void work();

protected:
    void OnWake() override;

private:
    static bool isMobilePlatform();

    bool onWake = false;
};

/// Marks what a build with a single ride would leave out. This build has them all, so the mark removes itself.
class KillObjectWhenSingleRideBuild : public engine::Component {
protected:
    void OnWake() override { engine::Destroy(this); }
};
