#pragma once

#include "engine/render/Camera.h"
#include "foundation/settings/Setting.h"

/// A setting that lives on each camera. Applying it reaches the cameras of the loaded scenes; a SettingBasedCamera
/// fetches it for one that comes later.
class ICameraSetting {
public:
    virtual ~ICameraSetting() = default;
    virtual void ApplyToCamera(engine::Camera& camera) = 0;

protected:
    void applyToAllCameras();
};

class AbstractBoolCameraSetting : public BoolBasedSetting, public ICameraSetting {
public:
    void Apply() override { applyToAllCameras(); }
    void ApplyToCamera(engine::Camera& camera) override { ModifyCamera(camera, Value); }

protected:
    virtual void ModifyCamera(engine::Camera& camera, bool on) = 0;
};

class AbstractLevelCameraSetting : public LevelBasedSetting, public ICameraSetting {
public:
    void Apply() override { applyToAllCameras(); }
    void ApplyToCamera(engine::Camera& camera) override;

protected:
    /// `level` is one of the available ones.
    virtual void ModifyCamera(engine::Camera& camera, int level) = 0;
};

/// Enables or disables the first T on or below each camera that has one.
template <class T>
class GenericBoolCameraEffectSetting : public AbstractBoolCameraSetting {
protected:
    virtual void processCameraEffect(T&) {}

    void ModifyCamera(engine::Camera& camera, bool on) final
    {
        if (T* effect = camera.FindInChildren<T>(engine::Include::Inactive)) {
            effect->SetEnabled(on);
            processCameraEffect(*effect);
        }
    }
};

/// Sets up the first T on or below each camera that has one.
template <class T>
class GenericLevelCameraEffectSetting : public AbstractLevelCameraSetting {
protected:
    virtual void processCameraEffect(T& effect, int level) = 0;

    void ModifyCamera(engine::Camera& camera, int level) final
    {
        if (T* effect = camera.FindInChildren<T>(engine::Include::Inactive))
            processCameraEffect(*effect, level);
    }
};
