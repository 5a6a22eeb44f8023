#pragma once

#include "engine/render/Remembered.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine {

/// What a camera's picture starts from. The first camera of a frame takes Depth as Sky.
enum class CameraClear { Sky, Color, Depth };

/// Looks along its object's forward axis. All enabled cameras draw, each over those of lower `depth`.
///
/// Screen points are in the window's pixels and viewport points run from 0 to 1 across the camera's own rectangle, both
/// from the lower left. The z of either is the depth in front of the camera, in metres.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    /// The enabled camera that is tagged "MainCamera", else the topmost enabled one, else none.
    static Camera* Main();

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    /// It starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// Its part of the window, in pixels.
    Rectangle PixelRectangle() const;
    /// Its view in the window as it is now. Worked out again only when the pose, the window or a field has changed.
    const View& CurrentView() const;
    View GetView() const { return CurrentView(); }
    /// For a target of that size in place of the window.
    View GetView(int width, int height) const;

    Status Validate() const override;

    /// The enabled cameras of the world, in no particular order; those of every scene, templates aside.
    static std::span<Camera* const> Enabled();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.2f;
    float farPlane = 1000;
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background = Color::Black;
    LayerMask cullingMask;
    /// Its part of the window, 0 to 1.
    Rectangle viewport{0, 0, 1, 1};
    /// Metres beyond which each layer is left out; 0 for the far plane.
    std::array<float, 32> layerCullDistances{};
    /// Measures those from the eye rather than along the view.
    bool sphericalCulling = false;
    /// Allows hidden objects to be left out. This renderer draws them either way.
    bool occlusionCulling = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// All that a view in the window is made of.
    struct ViewKey {
        unsigned poseVersion = 0;
        int width = 0;
        int height = 0;
        float fieldOfView = 0;
        float nearPlane = 0;
        float farPlane = 0;
        Rectangle viewport;
        std::uint32_t layers = 0;
        /// As bits, which compare all at once; the same bits make the same view.
        std::array<std::uint32_t, 32> layerDistances{};
        bool sphericalCulling = false;

        bool operator==(const ViewKey&) const = default;
    };

    Rectangle rectangleIn(int width, int height) const;

    struct KeptView {
        ViewKey key;
        View view;
    };
    mutable Remembered<KeptView> kept;
};

} // namespace engine
