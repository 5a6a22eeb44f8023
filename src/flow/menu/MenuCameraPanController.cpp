/*
 * Builds a playlist of camera numbers once at the start, then a routine hands them to the animator
 * in turn, for as long as the component is enabled.
 */
#include "flow/menu/MenuCameraPanController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

using namespace engine;

void MenuCameraPanController::Describe(Fields<MenuCameraPanController>& fields)
{
    fields.Optional("cameraAmount", &MenuCameraPanController::cameraAmount);
    fields.Optional("cameraDuration", &MenuCameraPanController::cameraDuration);
    fields.Optional("randomPlaylist", &MenuCameraPanController::randomPlaylist);
}

Status MenuCameraPanController::Validate() const
{
    if (!FindComponent<Animator>())
        return Fail("needs an Animator beside it");
    return {};
}

void MenuCameraPanController::OnStart()
{
    // A duration of 2 gives speed 0.5, which stretches a one-second clip to two; zero would divide
    // by zero.
    if (cameraDuration != 0)
        FindComponent<Animator>()->SetSpeed(1 / cameraDuration);
    for (int camera = 0; camera < cameraAmount; ++camera)
        cameraPlaylist.push_back(camera);
    // A Fisher-Yates shuffle from the end; without randomPlaylist the numbers stay in rising
    // order.
    for (int k = cameraAmount - 1; randomPlaylist && k > 0; --k)
        std::swap(cameraPlaylist[k], cameraPlaylist[Random::Range(0, k + 1)]);
    if (!cameraPlaylist.empty())
        StartRoutine(pan());
}

Routine MenuCameraPanController::pan()
{
    while (IsEnabled()) {
        // Steps before use, so the first round begins at entry 1 and entry 0 comes last.
        currentCameraIndex = (currentCameraIndex + 1) % cameraPlaylist.size();
        FindComponent<Animator>()->SetInt("camera", cameraPlaylist[currentCameraIndex]);
        co_await Seconds(cameraDuration);
    }
}
