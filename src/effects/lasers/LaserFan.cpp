/*
 * Draws the beams of a laser device as a fan, or as a flat triangle when more beams are asked for
 * than there are. Beams and plane follow the controller's brightness through its events, whereas
 * LaserAngleController decides which beams are on, where they point and whether the plane has a
 * triangle. That triangle exists as long as `corner` holds a value: drawTriangle sets it,
 * clearTriangle empties it, and the bounds and the geometry are worked out from it.
 */
#include "effects/lasers/LaserFan.h"

#include "effects/lasers/LaserController.h"
#include "engine/core/Lists.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/DynamicGeometry.h"

using namespace engine;

void Laser::SetupLaser(float width, float range)
{
    LaserWidth = width;
    LaserRange = range;
    lineRenderer = GetObject().Add<LineRenderer>();
    lineRenderer->castShadows = false;
    lineRenderer->endColor = Color::White.WithAlpha(0);
    if (const auto* device = FindInParents<LaserController>(Include::Inactive))
        lineRenderer->SetMaterial(device->LaserBeamMaterial());
    // The next event comes only when the density changes, so the width is set to 0 by hand until
    // then.
    showDensity(0);
    SetIsOn(isOn);
}

void Laser::SetIsOn(bool on)
{
    isOn = on;
    if (!lineRenderer)
        return;
    lineRenderer->points = {Vector3{}, Vector3{0, 0, on ? LaserRange : 0}};
    lineRenderer->SetEnabled(on);
}

void Laser::OnEnable()
{
    // Kept in a field so that OnDisable unsubscribes from the same controller that was subscribed
    // to here.
    laserController = FindInParents<LaserController>();
    if (laserController)
        laserController->OnDensityChanged.Subscribe(this, &Laser::showDensity);
}

void Laser::OnDisable()
{
    if (laserController)
        laserController->OnDensityChanged.Unsubscribe(this);
}

void Laser::showDensity(float density)
{
    if (lineRenderer)
        lineRenderer->startWidth = lineRenderer->endWidth = LaserWidth * density;
}

void LaserPlane::SetLaserColor(Color color)
{
    // The alpha of the colour passed in is replaced by the plane's own density: 0.5 gives 127/255.
    laserColor = WithByteAlpha(color, laserDensity);
    if (const auto mymaterial = MyMaterial())
        mymaterial->SetColor("_TintColor", laserColor);
}

void LaserPlane::SetLaserDensity(float density)
{
    laserDensity = density;
    SetLaserColor(laserColor);
}

void LaserPlane::drawTriangle(float spread)
{
    const float half = Radians(spread / 2);
    // A spread of 60 with a planeRange of 30 gives a half angle of 30 degrees and the corner (0,
    // 15, 25.98).
    corner = Vector3{0, std::sin(half), std::cos(half)} * planeRange;
}

Bounds LaserPlane::WorldBounds() const
{
    Bounds bounds;
    // `corner` is tested first because worldCorners dereferences it. With no triangle or no
    // brightness the bounds stay empty.
    if (corner && laserDensity > 0)
        for (const Vector3 point : worldCorners())
            bounds.Include(point);
    return bounds;
}

void LaserPlane::OnWake()
{
    if (auto* laserController = FindInParents<LaserController>()) {
        laserController->OnDensityChanged.Subscribe(this, &LaserPlane::SetLaserDensity);
        laserController->OnColorChanged.Subscribe(this, &LaserPlane::SetLaserColor);
    }
}

void LaserPlane::buildGeometry(const View&, DynamicGeometry& geometry)
{
    const auto [source, lower, upper] = worldCorners();
    const Vector3 normal = GetTransform().Right();
    const std::uint32_t first = geometry.AddVertex({source, normal, {0, 0}});
    geometry.AddVertex({lower, normal, {0, 1}});
    geometry.AddVertex({upper, normal, {0, 1}});
    geometry.AddTriangle(first, first + 1, first + 2);
}

// Returns the source, the lower and the upper far corner, in the order buildGeometry unpacks them.
// `corner` must hold a value; the lower corner is its mirror image in y.
std::array<Vector3, 3> LaserPlane::worldCorners() const
{
    const Transform& transform = GetTransform();
    return {transform.Position(), transform.TransformPoint({0, -corner->y, corner->z}),
            transform.TransformPoint(*corner)};
}

void LaserAngleController::getLasers(int amount)
{
    lasers.clear();
    for (const Transform* child : GetTransform().Children()) {
        // Children without a Laser do not count towards the amount.
        if (auto* laser = child->FindComponent<Laser>(); laser && Count(lasers) < amount) {
            laser->SetIsOn(false);
            lasers.emplace_back(laser);
        }
    }
    laserPlane = FindInParents<LaserPlane>(Include::Inactive);
}

void LaserAngleController::setAngles(int count, float spread)
{
    const int maximumLasers = Count(lasers);
    const bool asPlane = count > maximumLasers;
    const int shown = asPlane ? 2 : count;
    const int places = asPlane && laserPlane ? 2 : count;
    for (int k = 0; k < maximumLasers; ++k) {
        Laser* laser = lasers[k];
        if (!laser)
            continue;
        laser->SetIsOn(k < shown);
        // Five beams across 60 degrees get the shares -0.5, -0.25, 0, 0.25 and 0.5, so they stand
        // at -30, -15, 0, 15 and 30. With eight beams, a count of 12 and a plane, only the first
        // two show, at -30 and 30, as the edges of the sheet. A single beam takes share 0, which
        // also avoids dividing by 0.
        const float share = places > 1 ? static_cast<float>(k) / static_cast<float>(places - 1) - 0.5f : 0;
        if (k < shown)
            laser->GetTransform().SetLocalEulerAngles({share * spread, 0, 0});
    }
    if (laserPlane && asPlane)
        laserPlane->drawTriangle(spread);
    else if (laserPlane)
        laserPlane->clearTriangle();
}
