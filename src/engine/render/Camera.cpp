/*
 * Converts points between world, viewport and window pixels, and builds the View they go through.
 * The conversions share one kept view, which is rebuilt when its key differs. Cameras join a
 * common list when enabled and leave it when disabled, whereas Main searches the loaded cameras
 * and ranks them.
 */
#include "engine/render/Camera.h"

#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Search.h"

#include <bit>

namespace engine {
namespace {

/// Asking each renderer whether any camera sees it is done for many renderers a frame; so the enabled cameras are
/// kept in a list of their own rather than looked for among all.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

} // namespace

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Optional("fieldOfView", &Camera::fieldOfView);
    fields.Optional("nearPlane", &Camera::nearPlane);
    fields.Optional("farPlane", &Camera::farPlane);
    fields.Optional("depth", &Camera::depth);
    fields.Optional("clear", &Camera::clear);
    fields.Optional("background", &Camera::background);
    fields.Optional("cullingMask", &Camera::cullingMask);
    fields.Optional("viewport", &Camera::viewport);
    fields.Optional("layerCullDistances", &Camera::layerCullDistances);
    fields.Optional("sphericalCulling", &Camera::sphericalCulling);
    fields.Optional("occlusionCulling", &Camera::occlusionCulling);
}

Status Camera::Validate() const
{
    if (nearPlane <= 0 || farPlane <= nearPlane)
        return Fail("nearPlane must lie between 0 and farPlane");
    return {};
}

std::span<Camera* const> Camera::Enabled()
{
    return Use<EnabledCameras>().cameras;
}

void Camera::OnEnable()
{
    Use<EnabledCameras>().cameras.push_back(this);
}

void Camera::OnDisable()
{
    // The list ends with the world, possibly before its last cameras.
    if (EnabledCameras* list = FindService<EnabledCameras>())
        std::erase(list->cameras, this);
}

Camera* Camera::Main()
{
    // Pairs compare the tag first and the depth second, so a tagged camera at depth -1 outranks an
    // untagged one at 5. On a tie the camera visited later wins.
    const auto rank = [](const Camera& camera) {
        return std::pair(camera.GetObject().Tag() == "MainCamera", camera.depth);
    };
    Camera* main = nullptr;
    ForEachLoaded<Camera>([&](Camera& camera) {
        if (camera.IsActiveAndEnabled() && (!main || rank(camera) >= rank(*main)))
            main = &camera;
    });
    return main;
}

Vector3 Camera::WorldToViewport(Vector3 point) const
{
    const View view = GetView();
    const Vector4 clip = view.viewProjection * Vector4{point.x, point.y, point.z, 1};
    // Halving and adding a half maps -1..1 to 0..1: with w = 4, x = 2 gives 0.75. At w = 0 the
    // point falls on the centre instead of dividing by zero. Behind the camera w is negative, so
    // look at z before using x and y.
    const float scale = clip.w == 0 ? 0 : 0.5f / clip.w;
    return {clip.x * scale + 0.5f, clip.y * scale + 0.5f, clip.w};
}

Vector3 Camera::WorldToScreen(Vector3 point) const
{
    const Rectangle pixels = PixelRectangle();
    const Vector3 within = WorldToViewport(point);
    return {pixels.x + within.x * pixels.width, pixels.y + within.y * pixels.height, within.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const
{
    const View view = GetView();
    // Undoes the mapping of WorldToViewport: 0.75 becomes 0.5 again. The ray is then stretched by
    // the depth in `z`.
    return view.position + view.RayThrough({2 * point.x - 1, 2 * point.y - 1}) * point.z;
}

Vector3 Camera::ScreenToWorld(Vector3 point) const
{
    const Rectangle pixels = PixelRectangle();
    // Takes off the rectangle's corner and divides by its size; dividing z by 1 keeps the depth.
    // For a camera on the right half of a 1920 pixel window, x = 1440 gives (1440 - 960) / 960 =
    // 0.5.
    return ViewportToWorld(Unscale(point - Vector3{pixels.x, pixels.y, 0}, {pixels.width, pixels.height, 1}));
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    // A point far along the ray keeps the direction precise.
    constexpr float Far = 1000;
    const Vector3 direction = ScreenToWorld({point.x, point.y, Far}) - GetTransform().Position();
    // Distances along this ray count from the near plane, not from the camera.
    return {ScreenToWorld({point.x, point.y, nearPlane}), direction.Normalized()};
}

Rectangle Camera::PixelRectangle() const
{
    const Screen& screen = Use<Screen>();
    return rectangleIn(screen.Width(), screen.Height());
}

Rectangle Camera::rectangleIn(int width, int height) const
{
    // Rounds edges rather than sizes, so neighbours that share an edge leave no gap: at 0.5 of
    // 1281 pixels both get 641. Shares outside 0 to 1 are cut to the window.
    const auto pixel = [&](Vector2 share) {
        return Vector2{std::round(Clamp01(share.x) * static_cast<float>(width)),
                       std::round(Clamp01(share.y) * static_cast<float>(height))};
    };
    return Rectangle::Between(pixel(viewport.Min()), pixel(viewport.Max()));
}

const View& Camera::CurrentView() const
{
    const Screen& screen = Use<Screen>();
    // Whatever GetView reads has to be in this key, or a change to it would leave an old view in
    // use.
    ViewKey key{GetTransform().PoseVersion(),
                screen.Width(),
                screen.Height(),
                fieldOfView,
                nearPlane,
                farPlane,
                viewport,
                cullingMask.bits,
                std::bit_cast<std::array<std::uint32_t, 32>>(layerCullDistances),
                sphericalCulling};
    if (!kept.value || kept.value->key != key)
        kept.value = KeptView{key, GetView(key.width, key.height)};
    // The reference is to the kept view, so a later rebuild replaces what it shows.
    return kept.value->view;
}

View Camera::GetView(int width, int height) const
{
    // The fields are public and may be set to values that Validate would refuse. These limits
    // still give a usable view: both planes at 0 become 0.001 and 0.002.
    const float nearest = std::max(nearPlane, 0.001f);
    View view(GetTransform().Position(), GetTransform().Rotation(), Clamp(fieldOfView, 1, 179), nearest,
              std::max(farPlane, 2 * nearest), rectangleIn(width, height));
    view.layers = cullingMask.bits;
    view.layerDistances = layerCullDistances;
    view.sphericalDistances = sphericalCulling;
    return view;
}

} // namespace engine
