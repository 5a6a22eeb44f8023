// Renders the pictures of the rides that the menus show: `previews FOLDER [RIDE...]`. The game's are in
// content/previews/. Without names it renders the rides that have no pictures in the folder yet.

#include "app/Register.h"
#include "common/Headless.h"
#include "effects/lights/ISpotlightsController.h"
#include "engine/content/ClassRegistry.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Search.h"
#include "engine/scene/World.h"
#include "flow/rides/RideTicketData.h"
#include "ride/automatics/AbstractRideAutomatic.h"
#include "ride/registry/Ride.h"

using namespace engine;

namespace {

/// Twice the size that is saved, so that chains and lattices come out smooth.
constexpr Resolution DrawnSize{1536, 864};
constexpr float FieldOfView = 42;
/// Metres. Farther off, bunting and stalls would get in the way, so a tall ride takes a wider lens.
constexpr float Farthest = 31;

struct Shot {
    /// Of running the ride's program, since the shot before.
    float seconds;
    /// Degrees round the ride from its front, and above the horizon.
    float bearing;
    float elevation;
    /// 1 just fits the ride into the picture.
    float distance;
    /// The sky's blend.
    float night;
};

constexpr Shot Shots[] = {{60, 14, -3, 1.04f, 0}, {3, -14, 0, 1.04f, 1}, {3, -36, 17, 0.98f, 0.17f}};

std::filesystem::path PathOf(const std::filesystem::path& folder, const std::string& ride, int number)
{
    return folder / fmt::format("{}-{}.jpg", ride, number);
}

std::vector<std::string> RidesWithTickets()
{
    World world;
    RegisterAllClasses(Use<ClassRegistry>());
    std::vector<std::string> names;
    if (const auto tickets = LoadAsset<RideTicketDataPackage>("tickets"))
        for (const RideTicket& ticket : tickets->Rides())
            names.push_back(std::filesystem::path(ticket->RideScene()).filename());
    return names;
}

Screenshot Halved(const Screenshot& large)
{
    Screenshot small{large.width / 2, large.height / 2, {}};
    const int row = large.width * 3;
    for (int y = 0; y < small.height; ++y) {
        for (int i = 0; i < small.width * 3; ++i) {
            const std::uint8_t* corner = &large.rgb[2 * y * row + 2 * i - i % 3];
            small.rgb.push_back((corner[0] + corner[3] + corner[row] + corner[row + 3] + 2) / 4);
        }
    }
    return small;
}

void Aim(Camera& camera, const Shot& shot)
{
    float height = 0;
    float width = 0;
    for (const MeshRenderer* part : FindLoaded<rides::Ride>()->FindAllInChildren<MeshRenderer>()) {
        height = std::max(height, part->WorldBounds().max.y);
        width = std::max(width, 2 * part->WorldBounds().max.x);
    }
    const Vector3 target{0, height * 0.42f, 0};
    const float fitting = shot.distance * (6 + 1.35f * std::max(height, width * 0.62f));
    const float distance = std::min(fitting, Farthest);
    Vector3 eye = target - Quaternion::Euler({shot.elevation, shot.bearing, 0}) * Vector3::Forward * distance;
    eye.y = std::max(eye.y, 2.0f);
    camera.fieldOfView = FieldOfView * fitting / distance;
    camera.GetTransform().SetPosition(eye);
    camera.GetTransform().LookAt(target);
}

void Illuminate(const Shot& shot)
{
    Use<Environment>().sky->SetFloat("_Blend", shot.night);
    if (auto* floodlights = FindLoaded<ISpotlightsController>())
        floodlights->SetColors({Color::White});
    for (Light* lamp : FindLoaded<rides::Ride>()->FindAllInChildren<Light>())
        lamp->SetEnabled(shot.night > 0);
    // A fan of lasers would hide the ride.
    for (LineRenderer* ray : FindAllLoaded<LineRenderer>())
        ray->SetEnabled(false);
}

Status Render(const std::filesystem::path& folder, const std::string& ride)
{
    const auto started = StartHeadless("Portrait/" + ride, DrawnSize);
    if (!started)
        return started.GetError();
    Application& application = **started;

    RunFor(application, 1);
    if (auto* program = FindLoaded<AbstractRideAutomatic>())
        program->StartAutomatic();
    for (int number = 1; const Shot& shot : Shots) {
        RunFor(application, shot.seconds);
        Illuminate(shot);
        Aim(*FindObject("Portrait camera")->FindComponent<Camera>(), shot);
        const Result<Screenshot> picture = application.Capture();
        if (!picture)
            return picture.GetError();
        if (Status saved = Halved(*picture).SaveJpeg(PathOf(folder, ride, number++)); !saved)
            return saved;
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-') {
        fmt::print(stderr,
                   "usage: previews FOLDER [RIDE...]   the pictures of the rides' tickets, or of those missing\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::string> names(argv + 2, argv + argc);
    if (names.empty()) {
        names = RidesWithTickets();
        std::erase_if(names, [&](const std::string& name) { return exists(PathOf(folder, name, 1)); });
    }

    for (const std::string& name : names) {
        if (const Status rendered = Render(folder, name); !rendered) {
            fmt::print(stderr, "{}: {}\n", name, rendered.Message());
            return 1;
        }
    }
}
