#pragma once

#include "engine/render/Camera.h"

class ScreenManager;

/// Sets the clip planes of the first camera on or below its object at the start, and removes itself.
class SetCamParamsOnStart : public engine::Component {
public:
    static void Describe(engine::Fields<SetCamParamsOnStart>& fields);

protected:
    void OnStart() override;

private:
    bool takeClippingPlaneNear = false;
    bool takeClippingPlaneFar = false;
    float clippingPlaneNear = 0.3f;
    float clippingPlaneFar = 1000;
};

/// Gives the first active camera on or below its object a local pose at the start, and removes itself.
class SetLocalsForChildCam : public engine::Component {
public:
    static void Describe(engine::Fields<SetLocalsForChildCam>& fields);

protected:
    void OnStart() override;

private:
    engine::Vector3 localStartPositionForChild;
    engine::Vector3 localEulersForChild;
};

/// Has the camera beside it leave out some layers beyond a distance.
class DistanceLayerCulling : public engine::Component {
public:
    struct CullDefinition {
        static void Describe(engine::Fields<CullDefinition>& fields);

        engine::Layer layer;
        float distance = 0;
    };

    static void Describe(engine::Fields<DistanceLayerCulling>& fields);

    const std::vector<CullDefinition>& CullDefinitions() const { return cullDefinitions; }
    /// They reach the camera with the next FlushValues, or at the start.
    void SetCullDefinitions(std::vector<CullDefinition> definitions) { cullDefinitions = std::move(definitions); }
    void FlushValues();

protected:
    void OnStart() override { FlushValues(); }

private:
    bool sphericCulling = true;
    std::vector<CullDefinition> cullDefinitions;
};

/// Widens the view of the camera beside it while the screen is not wider than high.
class FocusCameraOnObject : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void fitScreen();

    engine::Ref<ScreenManager> screen;
};

/// For a scene whose sky has a camera of its own: makes the listed cameras, and those of each ride that becomes
/// active, draw over it.
class ChangeNonWeatherCamsClearings : public engine::Component {
public:
    static void Describe(engine::Fields<ChangeNonWeatherCamsClearings>& fields);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void followActiveRide();

    engine::Refs<engine::Object> explicitChangeCamObjects;
};
