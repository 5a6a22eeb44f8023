/*
 * Builds a showroom scene for one ride and photographs it at rest, in motion and at night. The
 * three sheets come from a single running application, so their order matters: each continues from
 * the state the one before left behind. For every sheet the viewpoints are worked out afresh, the
 * main camera is moved through them, and the captures are joined into one PNG. The first failure
 * ends the run, and sheets already saved stay in the folder.
 */
#include "gallery/RideSheets.h"

#include "common/Headless.h"
#include "effects/lights/ISpotlightsController.h"
#include "engine/content/ContentFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "gallery/ContactSheet.h"
#include "ride/automatics/AbstractRideAutomatic.h"

using namespace engine;

namespace {

// Six views make three rows, so views of 960 x 540 give a sheet of 1920 x 1620.
constexpr int Columns = 2;
/// Every automatic program is in full swing by then.
constexpr float SecondsToFullSwing = 62;

struct Viewpoint {
    Vector3 eye;
    Vector3 target;
    float fieldOfView;
    // The view from the seat replaces this with the seat's own up, so the picture tilts with the
    // rider.
    Vector3 up = Vector3::Up;
};

std::vector<Viewpoint> viewpoints()
{
    // The seat moves with the ride, so these points hold only for the moment of the call.
    const Transform& seat = FindObject("Seat 1")->GetTransform();
    // The booth is seen as the operator sees it at first.
    const Camera& operatorCamera =
        *FindObjectWithTag("pultcam", Include::Inactive)->FindInChildren<Camera>(Include::Inactive);
    const Transform& booth = operatorCamera.GetTransform();
    return {
        {{-3, 1.7f, -24}, {0, 7.5f, 0}, 50},
        {{9, 12, -24}, {0, 7, 0}, 55},
        {{-24, 8, 15}, {0, 6, 0}, 50},
        {seat.TransformPoint({2, 1.3f, 3}), seat.TransformPoint({0, 0.4f, 0}), 55},
        {booth.Position(), booth.TransformPoint({0, 0, 1}), operatorCamera.fieldOfView},
        {seat.TransformPoint({0, 0.7f, 0}), seat.TransformPoint({0, 0.55f, 1}), 80, seat.Up()},
    };
}

Status drawSheet(Application& application, const std::filesystem::path& path)
{
    ContactSheet sheet(Columns);
    Camera& camera = *Camera::Main();
    std::optional<DrawStatistics> cost;
    // The application is not run between captures, so the views of a sheet belong to the same
    // moment of the ride.
    for (const Viewpoint& view : viewpoints()) {
        camera.GetTransform().SetPose(view.eye, Quaternion::LookRotation(view.target - view.eye, view.up));
        camera.fieldOfView = view.fieldOfView;
        const Result<Screenshot> picture = application.Capture();
        if (!picture)
            return picture.GetError();
        sheet.Add(*picture);
        // Once set, the value is kept, so the later views don't replace the first one's cost.
        cost = cost.value_or(Use<DrawStatistics>());
    }
    fmt::print("{}: {} triangles, {} bulbs, {} draw calls\n", path.string(), cost->triangles, cost->bulbs,
               cost->drawCalls);
    return sheet.SavePng(path);
}

void setNight(bool night)
{
    Use<Environment>().sky->SetFloat("_Blend", night ? 1 : 0);
    // By day the sun alone is on; by night it is off and every other loaded light is on.
    ForEachLoaded<Light>([&](Light& light) { light.SetEnabled((light.type == LightType::Sun) != night); });
}

} // namespace

Status DrawRideSheets(const std::string& ride, const std::filesystem::path& folder, Resolution viewSize)
{
    // The scene is a line of Lua made up here, so a ride needs no showroom file of its own.
    const auto showroom = [&](World&) {
        Use<ContentFiles>().Define("scenes/Showroom.lua", fmt::format("return (require 'kit.showroom' '{}')", ride));
    };
    const auto started = StartHeadless("Showroom", viewSize, showroom);
    if (!started)
        return started.GetError();
    Application& application = **started;

    RunFor(application, 3);
    setNight(false);
    if (Status drawn = drawSheet(application, folder / (ride + "-rest.png")); !drawn)
        return drawn;
    FindLoaded<AbstractRideAutomatic>()->StartAutomatic();
    RunFor(application, SecondsToFullSwing);
    if (Status drawn = drawSheet(application, folder / (ride + "-running.png")); !drawn)
        return drawn;
    RunFor(application, 2);
    setNight(true);
    FindLoaded<ISpotlightsLightChange>()->StartLightChange();
    return drawSheet(application, folder / (ride + "-night.png"));
}
