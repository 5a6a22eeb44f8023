#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "interface/hud/widgets/AbstractGeneratedElementsInContainerGUI.h"
#include "interface/panels/RideBasedTabGenerator.h"
#include "world/cameras/RideCameraChange.h"

/// Base of the panels that give each of a ride's cameras a numbered toggle, and cycle through them on "CamChange". A
/// new ride begins with its orbit camera, and one that is entered again with the camera it was left with.
class AbstractCameraControls : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<AbstractCameraControls>& fields);
    engine::Status Validate() const override;

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;
    void RideDeactivated() override;
    void RideReactivated(rides::Ride&) override;

    /// The order of the calls to createButton is that of the cycle.
    virtual void createButtons(const IRideCameraChange& cameras) = 0;
    void createButton(RideCamera& camera, int number, engine::Transform* parent);

private:
    void markButton(const AbstractRideCamera* camera);
    void mapKey();
    void showNextCamera();

    /// A toggle whose first text shows the number. The first toggle group in the target panel holds the copies.
    engine::Ref<engine::Object> cameraButtonTemplate;

    engine::Ref<RideCameraChange> cameraChange;
    engine::Refs<RideCamera> orderedCameras;
    /// In the same order.
    engine::Refs<engine::ui::Toggle> toggles;
};

/// One list, from the highest order down to camera 1.
class KLT4_CameraControls : public AbstractCameraControls {
protected:
    void createButtons(const IRideCameraChange& cameras) override;
};

/// The older panel: a titled group for each type of camera.
class CameraTabGenerator : public AbstractCameraControls {
public:
    static void Describe(engine::Fields<CameraTabGenerator>& fields);

protected:
    void createButtons(const IRideCameraChange& cameras) override;

private:
    engine::Ref<engine::Object> cameraPanelTemplate;
};

/// Shows a toggle while a free camera is the view, which keeps the pointer from moving it.
class KLT4_CamLockToggle : public RideBasedTabGenerator {
public:
    static void Describe(engine::Fields<KLT4_CamLockToggle>& fields);

protected:
    void RideChanged(rides::Ride& newActiveRide, rides::Ride* oldRide) override;

private:
    void followCamera(const AbstractRideCamera* camera);

    engine::Ref<engine::ui::Toggle> camLockToggle;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    engine::Ref<IRideCameraChange> cameraChange;
    engine::Subscription lastAction = engine::Subscription::None;
};

/// A list of a CameraChange's cameras by index, built once. Its template is a toggle with a text at "Button/Cam Num",
/// and a separator "Trennstrich".
class CameraSelectionGUI : public AbstractGeneratedElementsInContainerGUI {
public:
    static void Describe(engine::Fields<CameraSelectionGUI>& fields);

protected:
    void OnFrame() override;
    int getNumOfElements() override;
    void customizeElement(int num, engine::ui::Rect& element) override;

private:
    void select(int num);

    std::string camChangeButton = "CamChange";

    engine::Ref<CameraChange> camChange;
    engine::Refs<engine::ui::Toggle> buttons;
    std::size_t currButtonIndex = 0;
};
