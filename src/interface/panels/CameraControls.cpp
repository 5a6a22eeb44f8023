/*
 * Builds and drives the camera choices of the ride panels. AbstractCameraControls takes the camera
 * changer of a new ride, lets the subclass create the toggles, and then marks the toggle of
 * whichever camera the changer reports, while the toggles and the cycle key ask the changer for
 * another camera. KLT4_CamLockToggle follows the changer too, to lock a free camera's input.
 * CameraSelectionGUI instead lists the cameras of a CameraChange and passes a choice on to the
 * matching ride camera.
 */
#include "interface/panels/CameraControls.h"

#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/input/KeyboardInputProcessor.h"
#include "ride/registry/ActiveRideRegistrar.h"
#include "world/cameras/CameraChange.h"
#include "world/cameras/FreeCamInput.h"

using namespace engine;
using rides::Ride;
using CameraType = RideCamera::RideCameraType;

namespace {

constexpr const char* CycleKey = "CamChange";

std::string TermOf(CameraType type)
{
    // The term is built from the enumerator's name, so Orbit gives Cameras/Orbit, and renaming an
    // enumerator changes the term that is looked up.
    return fmt::format("Cameras/{}", EnumName(type));
}

/// In the active ride, or anywhere while there is none.
template <class T>
T* FindForOperator()
{
    const Ride* ride = rides::ActiveRideRegistrar::Instance().ActiveRide();
    return ride ? ride->FindInChildren<T>() : FindLoaded<T>();
}

} // namespace

void AbstractCameraControls::Describe(Fields<AbstractCameraControls>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("cameraButtonTemplate", &AbstractCameraControls::cameraButtonTemplate);
}

Status AbstractCameraControls::Validate() const
{
    // createButton dereferences the toggle and the text of a copy without a test, so a template
    // that lacks either must be refused here.
    if (!TargetPanel() || !cameraButtonTemplate->FindInChildren<ui::Toggle>() ||
        !cameraButtonTemplate->FindInChildren<ui::Text>())
        return Fail("it needs a targetPanel, and a cameraButtonTemplate with a toggle and a text");
    return {};
}

void AbstractCameraControls::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    // The former changer must be released before cameraChange is overwritten, or its camera
    // changes would still reach markButton.
    if (cameraChange)
        cameraChange->OnCameraChanged.Unsubscribe(this);
    orderedCameras.clear();
    toggles.clear();
    cameraChange = newActiveRide.FindInChildren<RideCameraChange>();
    if (!cameraChange)
        return Log::Warning("{} has no cameras", newActiveRide.Path());

    cameraChange->OnCameraChanged.Subscribe(this, &AbstractCameraControls::markButton);
    createButtons(*cameraChange);
    if (const Refs<RideCamera> orbits = cameraChange->RideCamerasOfType(CameraType::Orbit); !orbits.empty())
        cameraChange->ActivateRideCamera(orbits.front());
    // Marks the current camera explicitly, because a ride without an orbit camera activates none
    // above and so gives markButton no event to react to.
    markButton(cameraChange->CurrentCamera());
    mapKey();
}

void AbstractCameraControls::RideDeactivated()
{
    if (KeyboardInputProcessor* keyboard = KeyboardInputProcessor::Existing())
        keyboard->RemoveKeyMapping(CycleKey);
}

void AbstractCameraControls::RideReactivated(Ride&)
{
    if (!cameraChange)
        return;
    cameraChange->RestoreLastActiveRideCam();
    mapKey();
}

void AbstractCameraControls::createButton(RideCamera& camera, int number, Transform* parent)
{
    Object& control = createControl(*cameraButtonTemplate, parent);
    setCaption(control, fmt::format("Camera {}", number), TermOf(camera.Type()));
    control.FindInChildren<ui::Text>()->SetText(std::to_string(number));

    ui::Toggle& toggle = *control.FindInChildren<ui::Toggle>();
    toggle.SetGroup(TargetPanel()->FindInChildren<ui::ToggleGroup>());
    // The handler keeps its own reference to the changer, so it stays with the one its camera came
    // from when cameraChange moves on to another ride.
    toggle.OnValueChanged.Subscribe(&camera, [cameras = cameraChange, &camera] {
        if (cameras)
            cameras->ActivateRideCamera(&camera);
    });
    // Both lists must grow together, since markButton pairs them by index.
    orderedCameras.emplace_back(camera);
    toggles.emplace_back(toggle);
}

void AbstractCameraControls::markButton(const AbstractRideCamera* camera)
{
    // Silently: the toggle that goes off would activate its camera once more.
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i] && orderedCameras[i].Get() == camera)
            toggles[i]->SetOnSilently(true);
}

void AbstractCameraControls::mapKey()
{
    KeyMapping mapping{.key = CycleKey, .onKeyUp = [this] { showNextCamera(); }};
    KeyboardInputProcessor::Instance().UpdateKeyMapping(this, std::move(mapping));
}

void AbstractCameraControls::showNextCamera()
{
    if (!cameraChange || orderedCameras.empty())
        return;
    const Refs<RideCamera> all = cameraChange->AllRideCameras();
    const auto shown = std::ranges::find_if(all, [](const RideCamera* each) { return each->IsActiveAndEnabled(); });
    // Without a shown camera the position is -1 and the cycle starts at index 0. With three
    // cameras, position 2 gives 3 % 3 = 0, so the last is followed by the first.
    const int position = shown == all.end() ? -1 : IndexOf(orderedCameras, shown->Get());
    cameraChange->ActivateRideCamera(orderedCameras[static_cast<std::size_t>(position + 1) % orderedCameras.size()]);
}

void KLT4_CameraControls::createButtons(const IRideCameraChange& cameras)
{
    Refs<RideCamera> sorted = cameras.AllRideCameras();
    SortBy(sorted, [](const RideCamera* camera) { return camera->Order(); });
    // Counting down gives three cameras the buttons 3, 2, 1, where 1 has the lowest order. As the
    // cycle follows creation, the key steps from 3 to 2 to 1 and back to 3.
    for (int number = Count(sorted); number > 0; --number)
        createButton(*sorted[static_cast<std::size_t>(number - 1)], number, TargetPanel());
}

void CameraTabGenerator::Describe(Fields<CameraTabGenerator>& fields)
{
    fields.Inherit<AbstractCameraControls>();
    fields.Required("cameraPanelTemplate", &CameraTabGenerator::cameraPanelTemplate);
}

void CameraTabGenerator::createButtons(const IRideCameraChange& cameras)
{
    // Runs over the enumerators by value and takes Free to be the last one; a type added after it
    // would get no group.
    for (int value = 0; value <= static_cast<int>(CameraType::Free); ++value) {
        const auto type = static_cast<CameraType>(value);
        const Refs<RideCamera> ofType = cameras.RideCamerasOfType(type);
        if (ofType.empty())
            continue;
        const Object& group = createControl(*cameraPanelTemplate);
        setLocalizedText(group, TermOf(type));
        int number = 0;
        for (RideCamera* camera : ofType)
            createButton(*camera, ++number, &group.GetTransform());
    }
}

void KLT4_CamLockToggle::Describe(Fields<KLT4_CamLockToggle>& fields)
{
    fields.Inherit<RideBasedTabGenerator>();
    fields.Required("camLockToggle", &KLT4_CamLockToggle::camLockToggle);
    fields.Required("canvasGroup", &KLT4_CamLockToggle::canvasGroup);
}

void KLT4_CamLockToggle::RideChanged(Ride& newActiveRide, Ride* oldRide)
{
    RideBasedTabGenerator::RideChanged(newActiveRide, oldRide);
    if (cameraChange)
        cameraChange->OnCameraChanged.Unsubscribe(this);
    cameraChange = newActiveRide.FindInChildren<RideCameraChange>();
    if (cameraChange)
        cameraChange->OnCameraChanged.Subscribe(this, &KLT4_CamLockToggle::followCamera);
    followCamera(cameraChange ? cameraChange->CurrentCamera() : nullptr);
}

void KLT4_CamLockToggle::followCamera(const AbstractRideCamera* camera)
{
    FreeCamInput* input = camera ? camera->FindInParents<FreeCamInput>() : nullptr;
    canvasGroup->SetAlpha(input ? 1 : 0);
    if (!input)
        return;
    // The order matters: the old handler is removed before SetOn and the new one added after it,
    // so showing this camera's lock state changes neither the former camera's input nor this
    // one's. On means locked, hence the negations.
    camLockToggle->OnValueChanged.Unsubscribe(lastAction);
    camLockToggle->SetOn(!input->IsEnabled());
    lastAction = camLockToggle->OnValueChanged.Subscribe(input, [input](bool locked) { input->SetEnabled(!locked); });
}

void CameraSelectionGUI::Describe(Fields<CameraSelectionGUI>& fields)
{
    fields.Inherit<AbstractGeneratedElementsInContainerGUI>();
    fields.Optional("camChangeButton", &CameraSelectionGUI::camChangeButton);
}

int CameraSelectionGUI::getNumOfElements()
{
    camChange = FindForOperator<CameraChange>();
    // A result of -1 says that no CameraChange was found, while one with an empty list gives 0.
    // The one found is kept for select.
    return camChange ? Count(camChange->CameraInfos()) : -1;
}

void CameraSelectionGUI::customizeElement(int num, ui::Rect& element)
{
    ui::Toggle* toggle = element.FindComponent<ui::Toggle>();
    const Transform* number = element.GetTransform().FindChild("Button/Cam Num");
    ui::Text* text = number ? number->FindInChildren<ui::Text>() : nullptr;
    if (!toggle || !text)
        return Log::Error("{} needs a toggle, and a text at Button/Cam Num", element.Path());

    text->SetText(std::to_string(num + 1));
    toggle->OnValueChanged.Subscribe(this, [this, num](bool on) {
        if (on)
            select(num);
    });
    buttons.emplace_back(toggle);
    if (num == 0) {
        Destroy(element.GetTransform().FindChild("Trennstrich"));
        // Comes after the subscription, so that switching the first toggle on also selects camera
        // 0.
        toggle->SetOn(true);
    }
}

void CameraSelectionGUI::select(int num)
{
    constexpr int Ancestors = 4;

    if (!camChange || !IsIndex(camChange->CameraInfos(), num))
        return;
    camChange->activateCam(num);

    auto* rideCameras = FindForOperator<RideCameraChange>();
    const Camera* camera = camChange->CameraInfos()[static_cast<std::size_t>(num)].landscapeCamera;
    const Transform* place = rideCameras && camera ? &camera->GetTransform() : nullptr;
    // Looks on the camera's own object and up to four ancestors, five levels in all, and stops at
    // the nearest RideCamera. Without one, only activateCam above has taken effect.
    for (int level = 0; place && level <= Ancestors; ++level, place = place->Parent())
        if (auto* rideCamera = place->FindComponent<RideCamera>())
            return rideCameras->ActivateRideCamera(rideCamera);
}

void CameraSelectionGUI::OnFrame()
{
    // The test for an empty list also keeps the remainder below from dividing by zero.
    if (buttons.empty() || !Use<Input>().Button(camChangeButton).released)
        return;
    currButtonIndex = (currButtonIndex + 1) % buttons.size();
    if (ui::Toggle* next = buttons[currButtonIndex])
        next->SetOn(true);
}
